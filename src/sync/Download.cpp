/*
 * Runs the download as a chain of service calls, each step handing await a take that deals with
 * the reply and a next that goes on from there. Categories and manufacturers come first, then
 * customers, statements and items as the options say, then settings and the smaller tables. The
 * three work lists share m_work and m_counter, so one must be finished before the next is loaded.
 * A run ends in endRun, whose reset of m_writer is what makes isRunning false.
 */
#include "Download.h"

#include "Connection.h"
#include "DeviceSettings.h"
#include "ItemFilters.h"

namespace {

constexpr int masterDeviceCode = -5;

/// A failure of the settings reply, whose text takes the place of the whole log.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace

// Both take and next run inside the try, so a runtime_error from reading a reply, from its write
// or from a write that the next step makes itself ends the run through fail.
template <typename Result, typename Take>
void Download::await(const ServiceCall<Result> &call, Take take, Step next)
{
    const auto onResult =
        [ this, take, next ](const auto &...result) requires std::is_invocable_v<Take, decltype(result)...>
    {
        try {
            take(result...);
            m_abandoned ? endRun() : next();
        } catch (const SettingsError &error) {
            // This handler stands before the one for runtime_error, its base, which would
            // otherwise catch the error and leave the log uncleared.
            emit logCleared();
            fail(QString::fromUtf8(error.what()));
        } catch (const std::runtime_error &error) {
            fail(QString::fromUtf8(error.what()));
        }
    };
    call.then(this, onResult,
              [this](const QString &message) { fail(message, Coee ? numberText(*Coee) : QString()); });
}

void Download::awaitAnswer(const Service::Nothing &call, Step next)
{
    await(
        call, [] {}, std::move(next));
}

void Download::awaitRows(const Service::Text &call, void (ReplyWriter::*writer)(const DataSetReply &),
                         Step next)
{
    const auto take = [this, writer](const QString &text) {
        write([&] { std::invoke(writer, *m_writer, DataSetReply(text)); });
    };
    await(call, take, std::move(next));
}

void Download::awaitWorkList(const Service::Text &call, Step next)
{
    const auto take = [this](const QString &text) {
        QList<WsItem> work;
        for (const DataSetRow &row : DataSetReply(text).rows("Table1"))
            work.append({.Code = row.text("Code"), .Psts = row.integer("Psts")});
        takeWorkList(std::move(work));
    };
    await(call, take, std::move(next));
}

void Download::readDevice()
{
    const Row settings = deviceInfo(database());
    if (settings.isEmpty())
        return;
    m_device = settings.integer("ID");
    // An ID of 7 gives 7, or masterDeviceCode when Master is 1; m_device is 7 either way and still
    // goes with the acknowledgements.
    MainDevicde = settings.integer("Master") == 1 ? masterDeviceCode : m_device;
}

void Download::start()
{
    if (isRunning())
        return;
    if (!Connection::sqlConnection)
        return fail(tr("قاعدة البيانات غير مفتوحة."));
    // Also one of a download that was left: its answer would write its customer again under this run.
    if (Http::isBusy())
        return fail(Http::awaitedText());

    resetCounters();
    m_awaited.emplace();
    m_writer.emplace(Connection::sqlConnection, m_device);
    const auto take = [this](double mark) {
        // Kept for the whole run: it goes into later requests and into the acknowledgements of
        // customers and items.
        MaxpublishCode = mark;
        emit arrived();
    };
    await(m_service.GetMaxPublish(m_device), take, [this] { fetchCategories(); });
}

void Download::abandon()
{
    m_abandoned = true;
    if (!isRunning())
        deleteLater();
}

void Download::fetchCategories()
{
    LogAction(tr("ربط مع ") + m_service.address());
    LogAction(tr("تنزيل العائلات"));
    awaitRows(m_service.GetAllCategories(m_device, options.full ? 0 : MaxpublishCode),
              &ReplyWriter::categories, [this] {
                  LogAction(tr("تم تحميل العائلات"));
                  fetchManufacturers();
              });
}

void Download::fetchManufacturers()
{
    LogAction(tr("فحص الشركات"));
    awaitRows(m_service.GetAllManifacturers(m_device, options.full ? -1 : MaxpublishCode),
              &ReplyWriter::manufacturers, [this] {
                  LogAction(tr("تم تحميل الشركات"));
                  // Statements are reached only through the customers, so options.transactions has
                  // no effect when customers is off.
                  options.customers ? listCustomers() : itemsOrSettings();
              });
}

void Download::listCustomers()
{
    LogAction(tr("فحص الزبائن"));
    awaitWorkList(m_service.GetCustomerCount(MainDevicde, MaxpublishCode), [this] {
        // An empty list bypasses nextCustomer, and with it the dropping of unlisted customers.
        if (m_work.isEmpty())
            return options.transactions ? listStatements() : itemsOrSettings();
        LogAction(tr("عدد الزبائن--") + QString::number(total()));
        fetchCustomer();
    });
}

void Download::fetchCustomer()
{
    // Read before take advances the counter: after the last customer currentCode would index past
    // the end of m_work, and the acknowledgement still needs this code.
    const double code = currentCode();
    const auto isWritten = std::make_shared<bool>();
    const auto take = [this, isWritten](const QString &text) {
        write([&] { *isWritten = m_writer->customer(DataSetReply(text), position()); });
        advance();
    };
    await(m_service.GetAllCustomers(code, MainDevicde), take, [this, code, isWritten] {
        // What did not arrive is not acknowledged, so the server offers it again.
        if (*isWritten)
            awaitAnswer(m_service.LogCustomers(m_device, code, MaxpublishCode), [this] { nextCustomer(); });
        else
            nextCustomer();
    });
}

void Download::nextCustomer()
{
    // The counter has moved already, in fetchCustomer's take; after the third of three customers
    // it stands at 3 and the list is done.
    if (m_counter < total())
        return fetchCustomer();
    // Only now, so that a run that breaks off leaves the salesman his customers.
    write([this] { m_writer->dropUnlistedCustomers(); });
    options.transactions ? listStatements() : listItems();
}

void Download::listStatements()
{
    write([this] { m_writer->log(tr("تحديث حركات الزبائن")); });
    awaitWorkList(m_service.GetItemCountForbalances(m_device), [this] {
        if (m_work.isEmpty())
            return listItems();
        LogAction(tr(" عدد الزبائن للحركات --") + QString::number(total()));
        fetchStatement();
    });
}

void Download::fetchStatement()
{
    const double code = currentCode();
    const auto take = [this, code](const QString &text) {
        write([&] { m_writer->statement(DataSetReply(text), code); });
    };
    await(m_service.GetStatementOfAccount(code), take, [this] {
        emit arrived();
        // With two customers the first advance gives 1 and fetches again, the second gives 2 and
        // falls through to the clean-up.
        if (advance())
            return fetchStatement();
        // Only now, so that a run that breaks off leaves every customer his account.
        write([this] { m_writer->dropUnlistedStatements(); });
        listItems();
    });
}

void Download::itemsOrSettings()
{
    options.items ? listItems() : fetchSettings();
}

void Download::listItems()
{
    write([this] { m_writer->routeDeviceCustomers(); });
    LogAction(tr("فحص الاصناف"));
    awaitWorkList(m_service.GetItemCount(m_device, MaxpublishCode), [this] {
        if (m_work.isEmpty())
            return fetchSettings();
        LogAction(tr("عدد الاصناف--") + QString::number(total()));
        fetchItem();
    });
}

// The status counts only in a partial download, where it can spare the picture or, for a deleted
// item, the whole request. A full download fetches every listed item whole, whatever its status.
void Download::fetchItem()
{
    const double code = currentCode();
    const int status = m_work[m_counter].Psts;
    if (!options.full && status == PublishStatus::PicturesUnchanged) {
        receiveItem(m_service.GetAllItemsWithoutPic(code), &ReplyWriter::itemWithoutPicture);
    } else if (!options.full && status == PublishStatus::Deleted) {
        write([&] { m_writer->deleteItem(code, position()); });
        acknowledgeItem(code);
    } else {
        receiveItem(m_service.GetAllItems(code), &ReplyWriter::wholeItem);
    }
}

// Three outcomes follow the write. None at all goes on to the next item without acknowledging this
// one; a written item is acknowledged; one that was not written is asked for again whole.
void Download::receiveItem(const Service::Text &call, ItemWriter writer)
{
    const auto outcome = std::make_shared<std::optional<ReplyWriter::ItemOutcome>>();
    const auto take = [this, writer, outcome](const QString &text) {
        emit arrived();
        write([&] { *outcome = std::invoke(writer, *m_writer, DataSetReply(text), position()); });
    };
    await(call, take, [this, outcome] {
        if (!*outcome)
            return nextItem();
        // The code comes from the writer's outcome rather than the work list, and as Coee it heads
        // the text of a later service fault.
        const auto [code, isWritten] = **outcome;
        Coee = code;
        if (isWritten)
            acknowledgeItem(code);
        else
            receiveItem(m_service.GetAllItems(code), &ReplyWriter::wholeItem);
    });
}

void Download::acknowledgeItem(double code)
{
    awaitAnswer(m_service.LogItem(m_device, code, MaxpublishCode), [this] { nextItem(); });
}

void Download::nextItem()
{
    advance() ? fetchItem() : fetchSettings();
}

void Download::fetchSettings()
{
    LogAction(tr("فحص الاعدادات"));
    const auto take = [this](const QString &text) {
        LogAction(tr("تعريف الاعدادات"));
        try {
            write([&] { m_writer->settings(DataSetReply(text)); });
        } catch (const std::runtime_error &error) {
            // m_writer still exists here, as endRun runs only when the error reaches await. The
            // separate type makes await replace the log with this text.
            throw SettingsError(error.what() + m_writer->settingsStage().toStdString());
        }
    };
    await(m_service.GetSalesManSettings(m_device), take, [this] { fetchRemarks(); });
}

void Download::fetchRemarks()
{
    LogAction(tr("تحديث الملاحظات"));
    awaitRows(m_service.GetRemarks(), &ReplyWriter::remarks, [this] {
        LogAction(tr("تم تحميل الملاحظات"));
        fetchWarehouses();
    });
}

void Download::fetchWarehouses()
{
    LogAction(tr("تحديث المخازن"));
    awaitRows(m_service.GetWarehouseFormCustomers(), &ReplyWriter::warehouses, [this] {
        LogAction(tr("تم تحميل المخازن"));
        fetchTargets();
    });
}

void Download::fetchTargets()
{
    LogAction(tr("  تحميل الاهداف"));
    awaitRows(m_service.GetTargets(), &ReplyWriter::targets, [this] { fetchNotes(); });
}

void Download::fetchNotes()
{
    awaitRows(m_service.GetAllNotese(m_device), &ReplyWriter::notes, [this] { fetchBonuses(); });
}

void Download::fetchBonuses()
{
    awaitRows(m_service.GetBoneses(), &ReplyWriter::bonuses, [this] {
        LogAction(tr("تم تحميل البوانص"));
        // Made last, once the replies before it have been written; a run that breaks off earlier
        // does not get this far.
        await(
            m_service.SavePublish(m_device), [] {}, [this] { finish(); });
    });
}

void Download::finish()
{
    const QString rule(25, '*');
    cacheItemFilters(database());
    emit logged(
        {tr("تم تحديث الاصناف"), tr("تحديث إعدادات الجهاز "), tr("تمت العملية بنجاح"), rule, rule, rule});
    // The run is over before succeeded goes out, so a slot that calls start finds isRunning false;
    // fail keeps the same order.
    endRun();
    emit succeeded();
}

// When atomically throws, neither log lines nor moved customers are announced, so listeners hear
// of a new code only after its write went through.
void Download::write(const std::function<void()> &writes)
{
    emit logged(m_writer->atomically(writes));
    for (const auto &[old, now] : m_writer->takeMovedCustomers())
        emit customerMoved(old, now);
}

void Download::takeWorkList(QList<WsItem> work)
{
    m_work = std::move(work);
    m_counter = 0;
    emit progressed();
}

bool Download::advance()
{
    ++m_counter;
    emit progressed();
    return m_counter < total();
}

void Download::fail(const QString &message, const QString &heading)
{
    // The lines go oldest first, so the heading comes second in order to stand above the message.
    emit logged(heading.isEmpty() ? QStringList{message} : QStringList{message, heading});
    endRun();
    emit failed(message);
}

void Download::endRun()
{
    m_writer.reset();
    m_awaited.reset();
    // deleteLater waits for the event loop, so fail can still emit failed after this.
    if (m_abandoned)
        deleteLater();
}
