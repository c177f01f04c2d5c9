// The access code and the device settings.
#include "BuildSettings.h"
#include "DeviceSettings.h"
#include "Schema.h"
#include "TestApp.h"

namespace {

// Expects the home screen, so it is called right after the application has started. It leaves the
// password screen below the settings.
void openSettings(TestApp &app)
{
    app.tap("rr");
    app.keys(BuildSettings::accessCode);
    app.tap("OpenDbAdmin");
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void onlyTheExactCodeOpensTheSettings()
    {
        TestApp app;
        app.tap("OpenPassword");
        // The right code with a space after it must be refused, so the text is compared as typed
        // and not trimmed.
        app.type("TxtPass", QString(BuildSettings::accessCode) + " ");
        QVERIFY(!app.property("TxtPass", "displayText").toString().contains(BuildSettings::accessCode));
        app.look("Password");
        app.tap("OpenDbAdmin");
        QCOMPARE(app.screen(), "Password");
        QCOMPARE(app.text("TxtPass"), "");

        // An Arabic keyboard types the same code.
        QString arabic;
        for (const QChar digit : QString(BuildSettings::accessCode))
            arabic += QChar(u'\u0660' + digit.digitValue());
        app.type("TxtPass", arabic + "\n");
        QCOMPARE(app.screen(), "DbAdmin");
        app.back();
        // Coming back finds the field empty, so the settings cannot be opened again without typing
        // the code.
        QCOMPARE(app.text("TxtPass"), "");
    }

    void maintenanceIsReachedOnlyThroughTheCode()
    {
        TestApp app;
        openSettings(app);
        app.tap("OpenSqlOperations");
        app.tap("OpenCustomers");
        // The editor leaves by a new home screen, over maintenance.
        app.tap("CmdHome");
        QCOMPARE(app.screen(), "VendaroHomeView");
        // Going back from the new home screen skips the editor, maintenance and the settings, and
        // lands on the password screen with its field empty.
        app.back();
        QCOMPARE(app.screen(), "Password");
        QCOMPARE(app.text("TxtPass"), "");
        app.back();
        QCOMPARE(app.screen(), "VendaroHomeView");
    }

    void compactingGivesTheSpaceBack()
    {
        // Deleting the large blob leaves its pages on SQLite's free list, and the file keeps its
        // size until it is compacted.
        TestApp app("INSERT INTO ItemImages VALUES (1, zeroblob(500000), 1);\nDELETE FROM ItemImages");
        app.tap("rr");
        app.tap("CmdCompact");
        QCOMPARE(app.query("PRAGMA freelist_count"), "0");
    }

    void savedSettingsOutliveARestart()
    {
        // Adds a second row beside the default one, and the form shows this one. Saving later
        // replaces both with a single row.
        TestApp app("INSERT INTO DeviceInfo (ID, WSDl, Master) VALUES (4, 'second', 1)");
        openSettings(app);
        QCOMPARE(app.text("TxtWDSl"), "second");

        app.tap("Lst/0");
        QVERIFY(app.text("TxtWDSl").endsWith("?WSDL"));
        app.look("DbAdmin");
        app.type("TxtWDSl", "http://erp/Service.asmx?WSDL ");
        // Also wrong, but the message names 12a: the counts are checked before the device code,
        // and nothing is stored until all fields pass.
        app.type("TXtDeviceId", "7.9");
        app.type("TXtDeviceId0", "240");
        app.type("TxtListViewCount", "12a");
        app.type("TxtCatalogCount", "5");
        app.type("TxtVat", "16.5");
        for (const char *box : {"ckDelete", "CkMaster", "CkShowUnit", "CkChooose", "CkMod"})
            app.tap(box);
        // What is no number is refused, and Arabic-Indic digits are digits.
        app.tap("CmdSave");
        QVERIFY(app.message().contains("12a"));
        QCOMPARE(app.query("SELECT ID FROM DeviceInfo"), "1\n4");
        // An empty count is accepted, unlike 12a.
        app.type("TxtListViewCount", "");
        // A device code is the salesman's: a whole number above 0 that fits.
        for (const char *code : {"7.9", "7000000000", "-7", "0", ""}) {
            app.type("TXtDeviceId", code);
            app.tap("CmdSave");
            QVERIFY2(app.message().contains("رمز الجهاز"), code);
            QCOMPARE(app.query("SELECT ID FROM DeviceInfo"), "1\n4");
        }
        app.type("TXtDeviceId", "\u0667");
        app.tap("CmdSave");

        // Building the database again, as a start does, must keep the saved values and not add a
        // default row.
        BuildDB(database());
        // The address keeps the space typed after it.
        QCOMPARE(app.query("SELECT * FROM DeviceInfo"), "7|||http://erp/Service.asmx?WSDL |240|1|0|0|0");
        QCOMPARE(app.query("SELECT * FROM Settings"), "0|0|1||0|0||1|16.5|5|0|0|0|160|null|1");
        QCOMPARE(app.query("SELECT ModifyPrice, AddNewCustomers FROM SalesManGeneralSettings"), "0|1");
    }

    void theSalesmansSwitchesAreStoredWithoutARowFromTheServer()
    {
        TestApp app;
        // As a download leaves it when the server sends no general settings.
        app.sql("DELETE FROM SalesManGeneralSettings");
        openSettings(app);
        // As they are in force: prices locked, new customers allowed.
        QVERIFY(!app.property("CkMod", "checked").toBool());
        QVERIFY(app.property("CkNewCust", "checked").toBool());
        app.tap("CkMod");
        app.tap("CmdSave");
        // There is no row to update, so the save must insert one, under the salesman of device 1.
        QCOMPARE(app.query("SELECT SalesMan, ModifyPrice, AddNewCustomers FROM SalesManGeneralSettings"),
                 "1|1|1");
        // Read through the functions that answer these questions for the program, not just from
        // the table.
        QVERIFY(mayModifyPrices(database()) && mayAddCustomers(database()));
    }

    void aFailedSaveChangesNothingAndKeepsTheForm()
    {
        TestApp app;
        openSettings(app);
        // Makes inserts into Settings fail, in the middle of a save that also covers DeviceInfo.
        app.breakTable("INSERT", "Settings");
        app.type("TXtDeviceId", "9");
        app.tap("CmdSave");

        QCOMPARE(app.text("Lbl"), "broken");
        QVERIFY(!app.message().isEmpty());
        QCOMPARE(app.text("TXtDeviceId"), "9");
        // Neither table may keep half of the save: the device code is still 1 and the Settings row
        // is still there.
        QCOMPARE(app.query("SELECT ID, (SELECT count(*) FROM Settings) FROM DeviceInfo"), "1|1");
        app.look("DbAdmin-failed");
    }
};

VENDARO_TEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
