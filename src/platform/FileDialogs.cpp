/*
 * Asks the user for a path through a QML file dialog created at run time. openDialog looks for a
 * window with a QML engine, creates the dialog there and attaches a PathRequest, which passes the
 * answer to the caller's handler and disposes of the dialog. The handler is not called after a
 * rejection or when no dialog could be made.
 */
#include "FileDialogs.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QWindow>

namespace {

// Qt's only file dialog outside Qt Widgets is this QML type. It is the system's own where there is one.
constexpr char saveDialogSource[] = R"qml(import QtQuick.Dialogs;
    FileDialog { fileMode: FileDialog.SaveFile; nameFilters: ["كل الملفات (*)"] })qml";
constexpr char pictureDialogSource[] =
    R"qml(import QtQuick.Dialogs; FileDialog { nameFilters: ["الصور (*.jpg *.jpeg *.png)"] })qml";

/// Waits for one dialog's answer, and goes with the dialog.
class PathRequest : public QObject {
    Q_OBJECT
public:
    PathRequest(QObject *dialog, FileDialogs::PathHandler chosen)
        : QObject(dialog), m_chosen(std::move(chosen))
    {
        // The dialog's class is defined in QML and has no C++ type here, so its signals can only
        // be connected by name.
        connect(dialog, SIGNAL(accepted()), this, SLOT(accept()));
        connect(dialog, SIGNAL(rejected()), dialog, SLOT(deleteLater()));
    }

private slots:
    void accept()
    {
        const QUrl file = parent()->property("selectedFile").toUrl();
        // Deletion waits for the event loop, so this object, a child of the dialog, and its
        // handler still exist for the call below.
        parent()->deleteLater();
        // An address that is no local file, such as a content: one on Android, is passed on whole.
        m_chosen(file.isLocalFile() ? file.toLocalFile() : file.toString());
    }

private:
    FileDialogs::PathHandler m_chosen;
};

QDir userFolder(QStandardPaths::StandardLocation location)
{
    const QDir folder(QStandardPaths::writableLocation(location));
    return folder.exists() ? folder : QDir::home();
}

void openDialog(const char *source, QVariantMap properties, FileDialogs::PathHandler chosen)
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // qmlEngine gives null for a window that QML did not create, which passes over it.
    const auto window = std::ranges::find_if(windows, qmlEngine);
    if (window == windows.end())
        return;

    QQmlComponent component(qmlEngine(*window));
    component.setData(source, {});
    properties.insert("rejectLabel", QCoreApplication::translate("FileDialogs", "إلغاء"));
    properties.insert("parentWindow", QVariant::fromValue(*window));
    QObject *dialog = component.createWithInitialProperties(properties);
    if (!dialog)
        return qWarning("No file dialog: %s", qPrintable(component.errorString()));
    // The window now owns the dialog, so one that is still open goes with it.
    dialog->setParent(*window);
    new PathRequest(dialog, std::move(chosen));
    QMetaObject::invokeMethod(dialog, "open");
}

class NativeFileDialogs : public FileDialogs {
public:
    QString rootFolder() const override { return QDir::drives().first().absoluteFilePath(); }

    void askWhereToSave(const QString &proposedName, PathHandler chosen) override
    {
        const QDir folder = userFolder(QStandardPaths::DocumentsLocation);
        openDialog(saveDialogSource,
                   {{"title", QCoreApplication::translate("FileDialogs", "اختر مكان حفظ الملف")},
                    {"acceptLabel", QCoreApplication::translate("FileDialogs", "حفظ")},
                    {"currentFolder", QUrl::fromLocalFile(folder.path())},
                    {"selectedFile", QUrl::fromLocalFile(folder.filePath(proposedName))}},
                   std::move(chosen));
    }

    void askForPicture(PathHandler chosen) override
    {
        const QDir folder = userFolder(QStandardPaths::PicturesLocation);
        openDialog(pictureDialogSource,
                   {{"title", QCoreApplication::translate("FileDialogs", "اختر صورة")},
                    {"acceptLabel", QCoreApplication::translate("FileDialogs", "اختيار")},
                    {"currentFolder", QUrl::fromLocalFile(folder.path())}},
                   std::move(chosen));
    }
};

} // namespace

FileDialogs &FileDialogs::native()
{
    static NativeFileDialogs dialogs;
    return dialogs;
}

#include "FileDialogs.moc"
