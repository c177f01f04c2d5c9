/*
 * Loads master data from an XML file and lets the user browse for it. activate() derives the
 * server's file address from the device row and opens the starting folder. choose() and goUp()
 * then walk the folders through showFolder(), which refills m_entries. Load() takes the chosen
 * entry and loadPackaged() a file from the application's resources, and both end in Sync().
 * download() only saves the server's file to a place the user picks; loading it is a separate
 * step.
 */
#include "SyncFromFile.h"

#include "Database.h"
#include "DeviceSettings.h"
#include "FileDialogs.h"
#include "FileDownload.h"
#include "Http.h"
#include "ItemFilters.h"
#include "Messages.h"
#include "Numbers.h"
#include "Schema.h"
#include "SyncDataFile.h"
#include "XmlElement.h"

namespace {

const QString extension = QStringLiteral(".xml");

// Puts the device's file in place of the service description: "host/Service.asmx?WSDL" with device
// 7 becomes "host/7.xml". An address without that description comes back unchanged.
QString dataFileAddress(QString serviceAddress, const QString &device)
{
    const QString description = "Service.asmx?WSDL";
    const qsizetype at = serviceAddress.indexOf(description);
    return at < 0 ? serviceAddress : serviceAddress.replace(at, description.size(), device + extension);
}

} // namespace

void SyncFromFile::activate()
{
    // An empty device row leaves the code and the address as they were.
    tryRead([this] {
        if (const Row device = deviceInfo(database()); !device.isEmpty()) {
            m_deviceCode = device.text("ID");
            m_url = dataFileAddress(device.text("WSDl"), m_deviceCode);
        }
    });
    // Both folders go through cleanPath(), because canGoUp() compares their paths as plain text.
    m_startingFolder.setPath(QDir::cleanPath(FileDialogs::instance().rootFolder()));
    showFolder(m_startingFolder.path());
}

void SyncFromFile::showFolder(const QString &path)
{
    m_folder.setPath(QDir::cleanPath(path));
    Rows entries;
    bool hasLeftOneOut = false;
    for (const QFileInfo &entry :
         m_folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (entry.fileName().startsWith(extension) && !std::exchange(hasLeftOneOut, true))
            continue;
        // The slash only marks folders for display; showFolder() cleans it off again when choose()
        // hands the name back.
        entries.append(
            {{"Name", entry.fileName() + (entry.isDir() ? "/" : "")}, {"IsFolder", entry.isDir()}});
    }
    m_entries.setRows(entries);
    m_canLoad = false;
    emit changed();
}

void SyncFromFile::choose(int row)
{
    const Row entry = m_entries.at(row);
    const QString path = m_folder.filePath(entry.text("Name"));
    if (entry.value("IsFolder").toBool())
        return showFolder(path);
    m_entries.setCurrentRow(row);
    m_canLoad = path.contains(extension);
    emit changed();
}

void SyncFromFile::goUp()
{
    // The ".." is resolved by cleanPath() in showFolder(): "/a/b/.." becomes "/a".
    if (canGoUp())
        showFolder(m_folder.filePath(".."));
}

void SyncFromFile::Load()
{
    m_canLoad = false;
    Sync(m_folder.filePath(m_entries.current().text("Name")));
}

void SyncFromFile::loadPackaged()
{
    if (!canLoadPackaged())
        return;
    try {
        createTables(database());
    } catch (const DatabaseError &error) {
        m_log = error.message();
    }
    Sync(":/assets/" + m_packagedName.trimmed() + extension);
}

void SyncFromFile::Sync(const QString &path)
{
    // Announces the new log on every way out, the early returns included.
    const auto show = qScopeGuard([this] { emit changed(); });
    // The late answer would find its rows replaced and renumbered.
    if (Http::isBusy()) {
        m_log = Http::awaitedText();
        return;
    }
    try {
        const QList<CustomerMove> moved = applyDataFile(database(), path, toInt(m_deviceCode));
        QStringList lines{"Done"};
        for (const auto &[old, now] : moved) {
            renumberCustomer(old, now);
            lines.append(
                tr("أخذ الزبون الجديد «%1» الرقم %2، لأن الملف أعطى رقمه %3 لزبون للشركة.")
                    .arg(customerRow(database(), now).text("Name"), numberText(now), numberText(old)));
        }
        m_log = lines.join('\n');
    } catch (const DataFileError &error) {
        // No return here, unlike in the next handler: compacting and the filter cache still run
        // after a data file error.
        m_log = QStringList{error.what(), error.itemCode.isNull() ? "null" : error.itemCode, error.statement}
                    .join('\n');
    } catch (const std::runtime_error &error) {
        m_log = error.what();
        return;
    }
    // Without room to compact, the data are loaded all the same.
    tryRead([] { database().compact(); });
    // A tryRead of its own, so that a failed compaction does not skip the cache.
    tryRead([] { cacheItemFilters(database()); });
}

void SyncFromFile::download()
{
    if (Http::isBusy())
        return Messages::showFailure(Http::awaitedText());
    const QUrl url(m_url.trimmed());
    // The callbacks hold copies of the address and the path and nothing of this screen, since they
    // run when the answers come.
    FileDialogs::instance().askWhereToSave(url.fileName(), [url](const QString &path) {
        downloadFile(url, path, [path](const QString &failure) {
            if (failure.isEmpty())
                Messages::showSuccess(tr("تم تنزيل الملف %1").arg(QFileInfo(path).fileName()));
            else
                Messages::showFailure(tr("تعذّر تنزيل الملف."), failure);
        });
    });
}
