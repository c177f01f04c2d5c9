// Taking photographs at a customer and keeping them for the upload.
#pragma once

#include "Viewfinder.h"

class Attachment : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(AttachmentScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString picture MEMBER m_picture NOTIFY pictureChanged)
    /// False when it was opened from the home menu, without a customer.
    Q_PROPERTY(bool isPane READ isPane CONSTANT)
    Q_PROPERTY(Viewfinder *viewfinder READ viewfinder CONSTANT)
public:
    Attachment();

    bool isPane() const { return host() != nullptr; }
    Viewfinder *viewfinder() { return &m_viewfinder; }

    Q_INVOKABLE void save();
    Q_INVOKABLE void clear() { show({}); }

signals:
    void pictureChanged();

private:
    void show(const QUrl &file);

    QString m_picture;
    Viewfinder m_viewfinder{this};
};
