// Short notes: listing, adding and deleting them.
#pragma once

#include "RowsView.h"

class Notes : public RowsView {
    Q_OBJECT
    QML_NAMED_ELEMENT(NotesScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString note MEMBER m_note NOTIFY noteChanged)
public:
    Notes();

    Q_INVOKABLE void add();
    Q_INVOKABLE void DeleteCode(int code);

signals:
    void noteChanged();

protected:
    /// Whose notes these are; nobody's for the list of all notes.
    virtual std::optional<double> customer() const = 0;

    void activate() override;
    Rows read() const override;

private:
    QString m_note = "";
};
