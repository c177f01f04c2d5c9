// A chosen day. DateSpinner draws it.
#pragma once

#include <QDate>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The properties share one signal because a single step can alter several of them: from 31
// December, one day more changes day, month, year and weekday.
class DayPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString weekday READ weekday NOTIFY changed)
    Q_PROPERTY(int day READ day NOTIFY changed)
    Q_PROPERTY(int month READ month NOTIFY changed)
    Q_PROPERTY(int year READ year NOTIFY changed)
public:
    /// Starts on today.
    explicit DayPicker(QObject *parent = nullptr);

    QDate date() const { return m_date; }
    void setDate(QDate date);

    /// "DD/MM/YYYY"
    QString text() const;
    QString weekday() const;
    int day() const { return m_date.day(); }
    int month() const { return m_date.month(); }
    int year() const { return m_date.year(); }

    Q_INVOKABLE void addDays(int days) { setDate(m_date.addDays(days)); }
    // QDate cuts the day to the length of the month reached: 31 January plus 1 gives 28 or 29
    // February, and going back 1 from 28 February gives 28 January, not the 31st.
    Q_INVOKABLE void addMonths(int months) { setDate(m_date.addMonths(months)); }
    Q_INVOKABLE void addYears(int years) { setDate(m_date.addYears(years)); }

signals:
    void changed();

private:
    QDate m_date;
};
