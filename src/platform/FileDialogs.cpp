#include "FileDialogs.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QWindow>

namespace {

// Qt's only file dialog outside Qt Widgets is this QML type. It is the system's own where there is one.
constexpr char saveDialogSource[] = R"(
    import QtQuick.Dialogs
    FileDialog { fileMode: FileDialog.SaveFile })";

/// Waits for one dialog's answer, and goes with the dialog.
class SaveRequest : public QObject {
    Q_OBJECT
public:
    SaveRequest(QObject *dialog, FileDialogs::PathHandler chosen)
        : QObject(dialog), m_chosen(std::move(chosen))
    {
        connect(dialog, SIGNAL(accepted()), this, SLOT(accept()));
        connect(dialog, SIGNAL(rejected()), dialog, SLOT(deleteLater()));
    }

private slots:
    void accept()
    {
        const QUrl file = parent()->property("selectedFile").toUrl();
        parent()->deleteLater();
        m_chosen(file.isLocalFile() ? file.toLocalFile() : file.toString());
    }

private:
    FileDialogs::PathHandler m_chosen;
};

QDir documentsFolder()
{
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return documents.exists() ? documents : QDir::home();
}

class NativeFileDialogs : public FileDialogs {
public:
    QString rootFolder() const override { return QDir::drives().first().absoluteFilePath(); }

    void askWhereToSave(const QString &proposedName, PathHandler chosen) override
    {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        const auto window = std::ranges::find_if(windows, qmlEngine);
        if (window == windows.end())
            return;

        QQmlComponent component(qmlEngine(*window));
        component.setData(saveDialogSource, {});
        const QDir folder = documentsFolder();
        QObject *dialog = component.createWithInitialProperties({
            {"title", QCoreApplication::translate("FileDialogs", "اختر مكان حفظ الملف")},
            {"acceptLabel", QCoreApplication::translate("FileDialogs", "حفظ")},
            {"rejectLabel", QCoreApplication::translate("FileDialogs", "إلغاء")},
            {"parentWindow", QVariant::fromValue(*window)},
            {"currentFolder", QUrl::fromLocalFile(folder.path())},
            {"selectedFile", QUrl::fromLocalFile(folder.filePath(proposedName))},
        });
        if (!dialog)
            return qWarning("No file dialog: %s", qPrintable(component.errorString()));
        dialog->setParent(*window);
        new SaveRequest(dialog, std::move(chosen));
        QMetaObject::invokeMethod(dialog, "open");
    }
};

} // namespace

FileDialogs &FileDialogs::native()
{
    static NativeFileDialogs dialogs;
    return dialogs;
}

#include "FileDialogs.moc"
