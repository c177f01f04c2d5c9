// Leaving an unsaved document, which every screen on its road asks about in the same way.
#pragma once

#include "Callout.h"

/// The data record of a push that is about one customer.
ScreenData customerRecord(const QString &name, double code);

/// The kind of a document as a salesman names it, with its article: "الطلبية", "التعداد".
QString documentKind(const QString &type);

/// ConfirmExitPopup draws it.
class DocumentExit : public Callout {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
    /// The open document's kind.
    Q_PROPERTY(QString kind READ kind NOTIFY isOpenChanged)
public:
    explicit DocumentExit(View *owner) : Callout(owner), m_owner(owner) {}

    QString kind() const;

    /// The back button: asks while the document is open, and otherwise does nothing.
    Q_INVOKABLE void Checkback();
    /// Returns to the document's customer without storing anything.
    Q_INVOKABLE virtual void leave();

    /// The device's back action asks as the back button does, on a screen that draws the question, unless it
    /// leads to another screen of the document.
    bool asksBeforeLeaving(const View &next) override;
    void setAsksBeforeLeaving(bool asks) { m_asks = asks; }

private:
    View *m_owner;
    bool m_asks = true;
};
