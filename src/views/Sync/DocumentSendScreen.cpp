/*
 * Lists a type's unsent documents with ticks, and uploads or exports the ticked ones. Ticks live
 * in the rows as the Checked column, and tickedCodes turns them into the codes that every action
 * works on. ExportFile writes a file and then marks its documents as sent, whereas the export made
 * by whenAnswered marks nothing. Both finish in callbacks that may outlast the screen, so they
 * hold it through a QPointer.
 */
#include "DocumentSendScreen.h"

#include "Database.h"
#include "DeviceSettings.h"
#include "DocumentHost.h"
#include "FileDialogs.h"
#include "HtmlExport.h"
#include "Messages.h"
#include "StoredDocuments.h"
#include "WholeFile.h"

#include <QPointer>
#include <QTimer>

namespace {

Rows withTicks(Rows documents, bool ticked)
{
    for (Row &document : documents)
        document.set("Checked", ticked);
    return documents;
}

/// `written` runs only when the whole file stands where the salesman wants it; otherwise he is told `failed`.
void writeFileWithUTF8Bom(const HtmlExportFile &page, const std::function<void()> &written,
                          const QString &failed)
{
    // Captures by copy, so the callback needs none of the caller's locals when the path arrives.
    FileDialogs::instance().askWhereToSave(page.proposedName, [=](const QString &path) {
        WholeFile file(path);
        if (file.open())
            file.write(page.bytes);
        // commit is called even if open failed, so this one check covers opening, writing and
        // finishing.
        if (const QString failure = file.commit(); failure.isEmpty())
            written();
        else
            Messages::showFailure(failed, failure);
    });
}

} // namespace

DocumentSendScreen::DocumentSendScreen(const QString &type)
    : SendScreen(type,
                 {{"Checked", isTicked}, "Code", "CustName", "Dat", {"Total", documentTotalText}, "Remarks"})
{
}

void DocumentSendScreen::ExportFile()
{
    if (rows()->count() == 0)
        return;
    try {
        const OutgoingDocuments documents =
            loadOutgoing(database(), kind(), tickedCodes(), ItemDetails::NamesAndBarCodes);
        m_warning.clear();
        showError({});
        // The callback keeps the very documents that were written, so dispose does not depend on
        // ticks changed in the meantime. With 5 written and 1 of them sent meanwhile, the message
        // gives 5 and 4.
        writeFileWithUTF8Bom(
            htmlExport(kind(), documents),
            [documents, type = kind(), screen = QPointer(this)] {
                qsizetype marked = 0;
                // One that was sent or changed meanwhile was written, yet is not marked.
                if (tryWrite(tr("كُتب الملف وتعذّر تسجيل مستنداته كمُرسلة."),
                             [&] { marked = dispose(database(), type, documents, Disposal::Mark); }))
                    Messages::showSuccess(tr("كُتب في الملف %1 من المستندات، وسُجّل %2 منها كمُرسل.")
                                              .arg(documents.size())
                                              .arg(marked));
                // The pointer is null once the screen is destroyed. The fresh list comes back
                // unticked, so the next export needs a deliberate choice.
                if (screen && screen->isActive())
                    screen->list(false);
            },
            tr("تعذّرت كتابة ملف التصدير، ولم يُسجَّل شيء كمُرسل."));
    } catch (const DatabaseError &error) {
        showError(error.message());
    }
}

void DocumentSendScreen::send()
{
    // Checks for listed rows, not for ticks: with nothing waiting, no upload is started.
    if (rows()->count() > 0)
        SendScreen::send();
}

Rows DocumentSendScreen::read() const
{
    // On opening, everything that waits is ticked.
    return withTicks(unsentDocuments(database(), kind()), true);
}

Upload DocumentSendScreen::build() const
{
    return documentsUpload(database(), kind(), tickedCodes(), warehouse());
}

std::function<void()> DocumentSendScreen::whenAnswered()
{
    // An empty function means there is nothing to do on the answer.
    if (deviceInfo(database()).integer("ExportFile") != 1)
        return {};
    // This export only writes its file: what is sent is for the answer to say.
    return [type = kind(), uploaded = tickedCodes(), screen = QPointer(this)] {
        // If the screen is still active, its present ticks decide, so ticks changed during the
        // upload alter the export; otherwise the codes noted at the start do.
        const QList<int> codes = screen && screen->isActive() ? screen->tickedCodes() : uploaded;
        try {
            writeFileWithUTF8Bom(
                htmlExport(type, loadOutgoing(database(), type, codes, ItemDetails::NamesAndBarCodes)), [] {},
                tr("تعذّرت كتابة ملف التصدير."));
        } catch (const DatabaseError &error) {
            // Later, or the word on the upload would take its place at once.
            QTimer::singleShot(
                0, [error] { Messages::showFailure(tr("تعذّر تجهيز ملف التصدير."), error.message()); });
        }
    };
}

void DocumentSendScreen::showRemaining()
{
    // After an upload, remaining receipts come back ticked, and documents of other types unticked.
    list(kind() == DocumentType::Receipt);
}

QList<int> DocumentSendScreen::tickedCodes() const
{
    QList<int> codes;
    for (const Row &document : listed()) {
        if (isTicked(document))
            codes.append(document.integer("Code"));
    }
    return codes;
}

void DocumentSendScreen::list(bool ticked)
{
    // The rows are read before setRows is called, so a failed read leaves the old list in place.
    if (!tryRead([&] { rows()->setRows(withTicks(unsentDocuments(database(), kind()), ticked)); }))
        showError(tr("تعذّرت قراءة ما ينتظر الإرسال."));
}
