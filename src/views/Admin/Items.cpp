#include "Items.h"

#include "Codes.h"
#include "Database.h"
#include "FileDialogs.h"
#include "ItemFacts.h"
#include "ItemFilters.h"
#include "Messages.h"
#include "Numbers.h"

#include <QPointer>

#include <cmath>

Items::Items()
{
    connect(&m_viewfinder, &Viewfinder::taken, this, &Items::usePicture);
}

QString Items::path() const
{
    return m_picture.typeId() == QMetaType::QString ? m_picture.toString() : QString();
}

void Items::browse()
{
    FileDialogs::instance().askForPicture([editor = QPointer(this)](const QString &path) {
        if (editor)
            editor->usePicture(QUrl::fromLocalFile(path));
    });
}

void Items::clearPicture()
{
    m_picture.clear();
    emit detailsChanged();
}

void Items::save()
{
    if (m_price.trimmed().isEmpty() || std::isnan(typedNumber(m_price)))
        Messages::showFailure(tr("السعر يجب أن يكون رقماً."));
    else if (isNew() && m_categories.currentRow() < 0)
        Messages::showFailure(tr("اختر فئة للصنف أولاً."));
    else
        RecordEditor::save();
}

void Items::activate()
{
    tryRead([this] { m_categories.setRows(database().rows("SELECT Code, Name FROM Categories")); });
    m_categories.setCurrentRow(0);
    RecordEditor::activate();
}

Rows Items::read() const
{
    keepItemsCurrent(database());
    return database().rows("SELECT ItemCode AS Code, ItemName AS Name FROM ItemFacts ORDER BY ItemRow");
}

void Items::load(const Row &listed)
{
    if (listed.isEmpty()) {
        m_price = "0";
        m_barCode = "";
        m_picture.clear();
    } else {
        const Row item = database()
                             .rows("SELECT * FROM Item WHERE ItemCode = ? ORDER BY rowid DESC LIMIT 1",
                                   {listed.value("Code")})
                             .value(0);
        m_price = item.text("Price");
        m_barCode = item.text("BarCode");
        m_picture = item.value("Picture");
        m_isOn = item.isNull("Active") || item.number("Active") != 0;
        m_categories.choose("Code", item.number("Category"));
    }
    emit detailsChanged();
}

// Scanners and the company read Western digits.
QString Items::barCode() const
{
    return westernDigits(m_barCode);
}

void Items::insert() const
{
    database().execute(R"(
        INSERT INTO Item VALUES (:code, :name, :price, '', :picture, :category, :active, 1, 0, :code, 0, 0, :none, 0, 0, 0,
            0, :barCode, 0, 0, 0, 0, 0, 0, :category, :none, :none, :none, :none, :none, 0, 0, 0, 0, 0, :code))",
                       {m_code, m_name, typedNumber(m_price), m_picture, m_categories.current().value("Code"),
                        m_isOn, NoParentMark, barCode()});
    database().insert("SalesManItemTarget", {1, m_code, 0, 0, 0, 0, 0, 0, 0, 0});
}

void Items::update() const
{
    database().execute(
        "UPDATE Item SET Active = ?, ItemName = ?, Price = ?, ItemDescription = '', Picture = ?, "
        "BarCode = ?, Unit = 1 WHERE ItemCode = ?",
        {m_isOn, m_name, typedNumber(m_price), m_picture, barCode(), m_code});
    // An item that stays in its category keeps its place in the category tree.
    if (m_categories.currentRow() >= 0) {
        database().execute("UPDATE Item SET Category = :category, Parent1 = :category "
                           "WHERE ItemCode = :code AND Category IS NOT :category",
                           {m_categories.current().value("Code"), m_code});
    }
}

void Items::usePicture(const QUrl &file)
{
    m_picture = file.toString();
    emit detailsChanged();
}

void Items::stored()
{
    tryRead([] { refreshItemFilters(database()); });
}
