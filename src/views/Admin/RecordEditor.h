// A list of records beside a form that adds a new one, or changes the one chosen.
#pragma once

#include "RowsView.h"

class RecordEditor : public RowsView {
    Q_OBJECT
    QML_NAMED_ELEMENT(EditorScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString code READ codeText NOTIFY formChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY formChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY formChanged)
public:
    QString codeText() const;
    bool isNew() const { return m_isNew; }

    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE virtual void save();
    /// Pushes a new home screen.
    Q_INVOKABLE void leave();

signals:
    void formChanged();

protected:
    /// read() gives {Code, Name}.
    RecordEditor() : RowsView({"Code", "Name"}) {}

    /// The number of records plus 1, or the largest code plus 1 where that is taken.
    virtual double newCode() const;
    /// Fills the fields other than code and name; from an empty row, for a new record.
    virtual void load(const Row &) {}
    virtual void insert() const = 0;
    virtual void update() const = 0;
    /// After a save has been committed: lists the records again.
    virtual void stored() { reload(); }

    void activate() override;

    double m_code = 0;
    QString m_name = "";

private:
    void startNew();

    bool m_isNew = true;
};
