// The download of the master data: a chain of calls, each made once the reply before it has been written.
#pragma once

#include "Http.h"
#include "ReplyWriter.h"
#include "Service.h"
#include "WsItem.h"

class Download : public QObject {
    Q_OBJECT
public:
    /// Each is read when the chain reaches its branch, so it may be changed during a run.
    struct Options {
        bool full = false;
        bool customers = true;
        bool transactions = true;
        bool items = true;
    };

    using QObject::QObject;

    /// Takes the device code from the device settings, and keeps the old one when they have none.
    /// Throws DatabaseError.
    void readDevice();
    int device() const { return m_device; }

    /// Does nothing during a run, and fails while another run awaits its answer.
    void start();
    /// The reply in flight is still written; then the run ends and the object deletes itself.
    void abandon();

    bool isRunning() const { return m_writer.has_value(); }
    /// The position in the current list of customers or items, and that list's length.
    int counter() const { return m_counter; }
    int total() const { return static_cast<int>(m_work.size()); }
    void resetCounters() { takeWorkList({}); }

    Options options;

signals:
    /// Oldest first.
    void logged(const QStringList &lines);
    void logCleared();
    void progressed();
    /// The publish mark, an item or a statement has arrived.
    void arrived();
    /// A customer made on the device has taken another code, since the company gave his to its own.
    void customerMoved(double old, double now);
    void succeeded();
    void failed(const QString &message);

private:
    using Step = std::function<void()>;
    using ItemWriter = std::optional<ReplyWriter::ItemOutcome> (ReplyWriter::*)(const DataSetReply &,
                                                                                ReplyWriter::Position);

    void fetchCategories();
    void fetchManufacturers();
    void listCustomers();
    void fetchCustomer();
    void nextCustomer();
    void listStatements();
    void fetchStatement();
    void listItems();
    void fetchItem();
    void receiveItem(const Service::Text &call, ItemWriter writer);
    void acknowledgeItem(double code);
    void nextItem();
    void itemsOrSettings();
    void fetchSettings();
    void fetchRemarks();
    void fetchWarehouses();
    void fetchTargets();
    void fetchNotes();
    void fetchBonuses();
    void finish();

    /// Has `take` deal with the call's result, and then runs `next` unless the run has ended.
    template <typename Result, typename Take>
    void await(const ServiceCall<Result> &call, Take take, Step next);
    void awaitAnswer(const Service::Nothing &call, Step next);
    void awaitRows(const Service::Text &call, void (ReplyWriter::*writer)(const DataSetReply &), Step next);
    void awaitWorkList(const Service::Text &call, Step next);

    void write(const std::function<void()> &writes);
    void takeWorkList(QList<WsItem> work);
    /// Says whether the work list goes on.
    bool advance();
    double currentCode() const { return toNumber(m_work[m_counter].Code); }
    ReplyWriter::Position position() const { return {m_counter, total()}; }
    void LogAction(const QString &line) { emit logged({line}); }
    /// The heading goes above the message in the log.
    void fail(const QString &message, const QString &heading = {});
    void endRun();

    Service m_service;
    std::optional<ReplyWriter> m_writer;
    std::optional<Http::Awaited> m_awaited;
    int m_device = 0;
    /// The code under which customers are asked for.
    int MainDevicde = 0;
    double MaxpublishCode = 0;
    /// The last item written, which heads the text of a fault.
    std::optional<double> Coee;
    QList<WsItem> m_work;
    int m_counter = 0;
    bool m_abandoned = false;
};
