// Where the user keeps his files, and asking him for one or where a new one goes.
#pragma once

#include "Replaceable.h"

#include <QString>

#include <functional>

class FileDialogs : public Replaceable<FileDialogs> {
public:
    using PathHandler = std::function<void(const QString &path)>;

    /// The application's own pop-up, which the window shows.
    static FileDialogs &native();

    /// The first of the device's root folders.
    virtual QString rootFolder() const = 0;

    /// Returns at once. `chosen` gets the full path later, or is never called when the user cancels. A file
    /// that is there already is named to the user before it is replaced.
    virtual void askWhereToSave(const QString &proposedName, PathHandler chosen) = 0;
    /// The photo library; answers in the same way.
    virtual void askForPicture(PathHandler chosen) = 0;
};
