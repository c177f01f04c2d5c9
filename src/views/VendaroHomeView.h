// The home screen: the menu, and which server and device code the tablet works with.
#pragma once

#include "View.h"

#include <QTimer>

class VendaroHomeView : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(HomeScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString server READ server NOTIFY refreshed)
    Q_PROPERTY(QString device MEMBER m_device NOTIFY refreshed)
    Q_PROPERTY(QString notesPicture MEMBER m_notesPicture NOTIFY refreshed)
public:
    VendaroHomeView();

    /// The service address as it was when this screen was last shown, without the parts that every address
    /// has.
    QString server() const;

    Q_INVOKABLE void open(const QString &screen);

signals:
    void refreshed();

protected:
    void initialize() override;
    void activate() override;
    void deactivate() override { m_idle.stop(); }

private:
    QString m_address;
    QString m_device;
    QString m_notesPicture;
    /// Prepares the item lists while the salesman looks at the menu.
    QTimer m_idle;
};
