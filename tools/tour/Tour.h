// A driver that tells what it does, photographs every screen, and collects what is wrong.
#pragma once

#include "Driver.h"

#include <QDir>
#include <QSet>

class Tour : public Driver {
public:
    Tour(VendaroMobile &application, const QString &picturesDir);
    ~Tour();

    void step(const QString &what);
    /// Saves the screen at both sizes.
    void photograph(const QString &name);
    void expect(bool holds, const QString &what);
    /// Pushes each screen that the day did not lead to.
    void showUnseenScreens();
    /// Prints the outcome, and says whether all went well.
    bool finish() const;

private:
    struct MessageEraser : QObject {
        bool eventFilter(QObject *, QEvent *event) override;
    };

    Navigator &m_navigator;
    QDir m_pictures;
    int m_pictureCount = 0;
    QSet<QString> m_seen;
    MessageEraser m_messageEraser;
};
