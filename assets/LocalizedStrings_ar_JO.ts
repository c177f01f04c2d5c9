<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_JO">
<context>
    <name>LocalizedStrings</name>
    <message>
        <source>ReturnedSales</source>
        <translation>مردود مبيعات</translation>
    </message>
    <message>
        <source>OrderHistory</source>
        <translation>سجل الطلبيات</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>آلة حاسبة</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>بطاقة الزبون</translation>
    </message>
    <message>
        <source>ملاحظات الزبون</source>
        <translation>ملاحظات الزبون</translation>
    </message>
</context>
</TS>
