/*
 * Runs one file question at a time, for saving a file or taking a picture, and answers it through
 * a callback. A question starts in open(), which keeps the callback and enters a first folder;
 * moving between folders refills the entry list, and finish() hands the path over. The kept
 * callback is also the open state, so emptying it is what closes the pop-up. A name that already
 * exists is held in m_replacing until it is confirmed.
 */
#include "FileChooser.h"

#include "TapGuard.h"

#include <QStandardPaths>

namespace {

const QStringList pictureFilters{"*.jpg", "*.jpeg", "*.png"};

// Falls back to the home folder when the platform's own folder does not exist, so the list has a
// real place to start from.
QDir userFolder(QStandardPaths::StandardLocation location)
{
    const QDir folder(QStandardPaths::writableLocation(location));
    return folder.exists() ? folder : QDir::home();
}

} // namespace

FileDialogs &FileDialogs::native()
{
    return FileChooser::shared();
}

FileChooser &FileChooser::shared()
{
    static FileChooser chooser;
    return chooser;
}

FileChooser::FileChooser()
    : m_entries({"name", {"folder", [](const Row &entry) { return entry.value("Folder"); }}})
{
}

FileChooser::~FileChooser() = default;

QString FileChooser::rootFolder() const
{
    return QDir::drives().first().absoluteFilePath();
}

void FileChooser::askWhereToSave(const QString &proposedName, PathHandler chosen)
{
    // Set before open(), which emits changed() and so has the window read the name.
    m_name = proposedName;
    open(true, userFolder(QStandardPaths::DocumentsLocation), std::move(chosen));
}

void FileChooser::askForPicture(PathHandler chosen)
{
    m_name.clear();
    open(false, userFolder(QStandardPaths::PicturesLocation), std::move(chosen));
}

QString FileChooser::heading() const
{
    return m_forSaving ? tr("اختر مكان حفظ الملف") : tr("اختر صورة");
}

void FileChooser::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    // The question and the refusal were about the old name and would mislead beside the new one.
    m_replacing.clear();
    m_refusal.clear();
    emit changed();
}

void FileChooser::openEntry(int row)
{
    const Row entry = m_entries.at(row);
    if (entry.isEmpty())
        return;
    const QString name = entry.text("Name");
    if (entry.value("Folder").toBool())
        return enter(QDir(m_folder.filePath(name)));
    if (!m_forSaving)
        return finish(m_folder.filePath(name));
    // Tapping an existing file only fills in its name; save() still asks before that file is
    // replaced.
    setName(name);
}

void FileChooser::up()
{
    QDir parent = m_folder;
    if (parent.cdUp())
        enter(parent);
}

void FileChooser::save()
{
    const QString name = m_name.trimmed();
    m_refusal.clear();
    // A slash, "." or ".." would point away from a file in the folder shown. Blanks at the ends
    // are already gone, so a name of spaces counts as empty.
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/'))
        m_refusal = tr("اكتب اسماً للملف، بلا «/».");
    else if (const QFileInfo file(m_folder.filePath(name)); file.isDir())
        m_refusal = tr("«%1» مجلد، فاكتب اسماً آخر.").arg(name);
    else if (file.exists())
        m_replacing = name;
    else
        return finish(file.absoluteFilePath());
    emit changed();
}

void FileChooser::confirmReplacing()
{
    if (!m_replacing.isEmpty())
        finish(m_folder.filePath(m_replacing));
}

void FileChooser::dismiss()
{
    if (!m_replacing.isEmpty()) {
        m_replacing.clear();
        emit changed();
        return;
    }
    cancel();
}

void FileChooser::cancel()
{
    m_chosen = {};
    m_replacing.clear();
    TapGuard::screenChanged();
    emit changed();
}

void FileChooser::open(bool forSaving, const QDir &folder, PathHandler chosen)
{
    // A second request takes the place of one still open: only the newest has a screen waiting on it.
    m_chosen = std::move(chosen);
    // Set before enter(), which chooses the file filter by it.
    m_forSaving = forSaving;
    enter(folder);
}

void FileChooser::enter(const QDir &folder)
{
    m_folder = QDir(folder.absolutePath());
    m_replacing.clear();
    m_refusal.clear();
    // AllDirs lists folders whatever the name filters say; with Dirs, "*.jpg" would hide the
    // folders as well and leave no way down.
    const QDir::Filters kinds = QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Readable;
    const QStringList filters = m_forSaving ? QStringList{} : pictureFilters;
    Rows entries;
    for (const QFileInfo &entry :
         m_folder.entryInfoList(filters, kinds, QDir::DirsFirst | QDir::Name | QDir::IgnoreCase))
        entries.append(Row{{"Name", entry.fileName()}, {"Folder", entry.isDir()}});
    m_entries.setRows(entries);
    // Another folder's entries stand where the tapped one stood.
    TapGuard::screenChanged();
    emit changed();
}

void FileChooser::finish(const QString &path)
{
    // The pop-up closes before the answer runs, which may ask for another file.
    const PathHandler chosen = std::exchange(m_chosen, {});
    m_replacing.clear();
    TapGuard::screenChanged();
    emit changed();
    chosen(path);
}
