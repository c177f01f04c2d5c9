// The day's route: who is to be visited on a weekday.
#pragma once

#include "Visit.h"

struct RouteDay;

class MyRoute : public VisitList {
    Q_OBJECT
    QML_NAMED_ELEMENT(MyRouteScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(RowModel *days READ days CONSTANT)
    Q_PROPERTY(QString shownDay MEMBER m_shownDay NOTIFY shownChanged)
    Q_PROPERTY(bool hasChosen MEMBER m_hasChosen NOTIFY shownChanged)
    Q_PROPERTY(bool hasShownAll MEMBER m_hasShownAll NOTIFY shownChanged)
public:
    MyRoute();

    /// Its chosen row is the highlighted day: today, until the salesman taps one.
    RowModel *days() { return &m_days; }

    Q_INVOKABLE void showDay(int row);
    Q_INVOKABLE void showAll();

signals:
    void shownChanged();

protected:
    void activate() override;

private:
    /// Without a day, every customer of the route.
    void list(const RouteDay *day);

    RowModel m_days{"Label", "Name"};
    QString m_shownDay;
    bool m_hasChosen = false;
    bool m_hasShownAll = false;
};
