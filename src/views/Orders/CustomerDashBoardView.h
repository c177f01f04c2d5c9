// One customer during a visit: his particulars, the action menu and the panes of his account.
#pragma once

#include "Callout.h"
#include "Connection.h"
#include "CustomerHost.h"
#include "Numbers.h"
#include "RowModel.h"
#include "TabbedNavigator.h"

class CustomerDashBoardView : public View, public CustomerHost {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomerDashBoardViewScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString name MEMBER m_name NOTIFY customerChanged)
    Q_PROPERTY(QString code MEMBER m_code NOTIFY customerChanged)
    Q_PROPERTY(QString telephone READ telephone NOTIFY customerChanged)
    Q_PROPERTY(QString email READ email NOTIFY customerChanged)
    Q_PROPERTY(QString balance READ balance NOTIFY customerChanged)
    Q_PROPERTY(QString latitudeText READ latitudeText NOTIFY customerChanged)
    Q_PROPERTY(QString longitudeText READ longitudeText NOTIFY customerChanged)
    Q_PROPERTY(bool paysCash READ paysCash NOTIFY customerChanged)
    Q_PROPERTY(bool paysByCheque READ paysByCheque NOTIFY customerChanged)
    Q_PROPERTY(bool canStoreName READ AlowUpdateName NOTIFY customerChanged)
    Q_PROPERTY(Debt debt MEMBER m_debt NOTIFY customerChanged)
    Q_PROPERTY(RowModel *days READ days CONSTANT)
    Q_PROPERTY(RowModel *menu READ menu CONSTANT)
    Q_PROPERTY(TabbedNavigator *panes READ panes CONSTANT)
    Q_PROPERTY(Callout *renaming READ renaming CONSTANT)
    Q_PROPERTY(Callout *replacing READ replacing CONSTANT)
    /// The open document that a new one or the visit's end would replace, as a salesman names it.
    Q_PROPERTY(QString replacedKind READ replacedKind NOTIFY replacingChanged)
    Q_PROPERTY(int replacedLines READ replacedLines NOTIFY replacingChanged)
public:
    /// It only warns: documents are started whatever the debt.
    enum Debt { NoOldDebt, Over60Days, Over90Days };
    Q_ENUM(Debt)

    CustomerDashBoardView();

    QString telephone() const { return m_customer.text("Telephone"); }
    QString email() const { return m_customer.text("Email"); }
    QString balance() const { return m_customer.isEmpty() ? "0.00" : m_customer.text("Balance"); }
    QString latitudeText() const { return numberText(latitude()); }
    QString longitudeText() const { return numberText(longitude()); }
    bool paysCash() const { return m_customer.number("Cash") == 1; }
    bool paysByCheque() const { return m_customer.number("Cheque") == 1; }
    bool AlowUpdateName() const { return !m_customer.isEmpty(); }
    RowModel *days() { return &m_days; }
    RowModel *menu() { return &m_menu; }
    TabbedNavigator *panes() { return &m_panes; }
    Callout *renaming() { return &m_renaming; }
    Callout *replacing() { return &m_replacing; }
    QString replacedKind() const;
    int replacedLines() const;

    Q_INVOKABLE void choose(int row);
    /// A name that is not stored serves the documents started from this dashboard.
    Q_INVOKABLE void rename(const QString &name, bool store);
    Q_INVOKABLE void closeVisit();
    /// Gives up the open document for what the salesman chose.
    Q_INVOKABLE void replaceDocument();

    double customerCode() const override { return toNumber(m_code); }
    void customerEdited(double code) override;
    void customerRenumbered() override;
    double latitude() const override { return m_customer.number("X"); }
    double longitude() const override { return m_customer.number("Y"); }
    QString historyType() const override;
    void showPane(Pane pane) override { m_panes.setSelectedIndex(pane); }
    void Fire() override { goHome(); }
    void CallMain(const ScreenData &data) override;

signals:
    void customerChanged();
    void replacingChanged();

protected:
    void initialize() override;
    void activate() override;

private:
    void readRouteDays();
    void CheckDept();
    void markShownPane();
    void reopenPane(Pane pane);
    /// Asks first when the choice would throw away the lines of an open document.
    void replaceAfterAsking(const std::function<void()> &choice);
    void takeDocument(int action);
    void startDocument(int action);
    void endVisit();
    bool InitOrder(const QString &type);
    void BuildOrder(const QString &type, int entryMode, ScreenId entryScreen);

    QString m_name;
    QString m_code;
    Row m_customer;
    Debt m_debt = NoOldDebt;
    RowModel m_days;
    RowModel m_menu;
    TabbedNavigator m_panes;
    Callout m_renaming{this};
    Callout m_replacing{this};
    std::function<void()> m_replacement;
};
