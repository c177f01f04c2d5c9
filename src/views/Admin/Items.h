// Adding items on the device and changing them, with a picture from the camera or the photo library.
#pragma once

#include "RecordEditor.h"
#include "Viewfinder.h"

class Items : public RecordEditor {
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemsScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString price MEMBER m_price NOTIFY detailsChanged)
    Q_PROPERTY(QString barCode MEMBER m_barCode NOTIFY detailsChanged)
    Q_PROPERTY(bool isOn MEMBER m_isOn NOTIFY detailsChanged)
    Q_PROPERTY(QVariant picture MEMBER m_picture NOTIFY detailsChanged)
    Q_PROPERTY(QString path READ path NOTIFY detailsChanged)
    Q_PROPERTY(RowModel *categories READ categories CONSTANT)
    Q_PROPERTY(Viewfinder *viewfinder READ viewfinder CONSTANT)
public:
    Items();

    /// The picture's file address; empty for one that is stored as bytes.
    QString path() const;
    RowModel *categories() { return &m_categories; }
    Viewfinder *viewfinder() { return &m_viewfinder; }

    Q_INVOKABLE void browse();
    Q_INVOKABLE void clearPicture();
    void save() override;

signals:
    void detailsChanged();

protected:
    void activate() override;
    Rows read() const override;
    void load(const Row &listed) override;
    void insert() const override;
    void update() const override;
    /// Lists the saved item in place, and counts it in the entry screens' cached category lists.
    void stored() override;

private:
    /// The bar code as stored.
    QString barCode() const;
    void usePicture(const QUrl &file);
    /// Puts the rows of the item just saved into the list; false when the list must be read again instead.
    bool relistSaved();

    QString m_price;
    QString m_barCode;
    bool m_isOn = true;
    QVariant m_picture;
    RowModel m_categories{"Name"};
    Viewfinder m_viewfinder{this};
    /// Item's revision when the list was last made to show it: another writer's change makes it differ.
    mutable quint64 m_listedRevision = 0;
    quint64 m_revisionBeforeSave = 0;
    /// Whether the save changed what the cached category and manufacturer lists count.
    mutable bool m_isRecounted = false;
};
