// Entry one item at a time: the filters choose a base list, through which the salesman steps card by card.
#pragma once

#include "ItemEntryScreen.h"

#include <QPointF>

class ItemView : public ItemEntryScreen {
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(int count READ count NOTIFY positionChanged)
    /// Counted from 1; 0 in an empty base list.
    Q_PROPERTY(int position READ position NOTIFY positionChanged)
public:
    ItemView() { showWorkArea(); }

    int count() const { return static_cast<int>(BaseArry.size()); }
    int position() const { return std::min(ItemIndex + 1, count()); }

    /// Stops at either end, and loads the card again there.
    Q_INVOKABLE void step(int by);
    /// A swipe towards the left is the next item. Short and upright strokes are no swipes.
    Q_INVOKABLE void swipe(QPointF stroke);

signals:
    void positionChanged();

protected:
    void activate() override;
    void deactivate() override;
    bool opensOnFirstPage() const override { return false; }
    void display(ItemQuery query, Listing listing) override;
    QString letterPattern(const QString &letter) const override { return '%' + letter + '%'; }
    void FillLetters() override {}
    double proposedPrice(const Row &item) const override;
    bool showsSerialOfLine() const override { return false; }

private:
    void DisplayNewItem();

    bool m_showsSearch = false;
    /// Item codes.
    QList<double> BaseArry;
    int ItemIndex = 0;
    bool UserPrice = false;
};
