// The picture of the dashboard's customer.
#pragma once

#include "View.h"

#include <QUrl>

// On activation it reads the host customer's Picture and announces it; without a CustomerHost the
// former picture stays.
class GPSImageView : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomerPictureScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QUrl picture MEMBER m_picture NOTIFY pictureChanged)

signals:
    void pictureChanged();

protected:
    void activate() override;

private:
    QUrl m_picture;
};
