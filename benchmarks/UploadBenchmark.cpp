// The send list and building an upload.
#include "Budget.h"
#include "LargeCompany.h"
#include "TestApp.h"
#include "Upload.h"

#include <numeric>

static void sendList(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    measureTap(state, 150, app, "OpenSendAll", [&] { app.application.navigator().popToFirst(); });
}
VENDARO_BUDGET(sendList);

static void buildUploadOf500Orders(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    QList<int> codes(500);
    std::iota(codes.begin(), codes.end(), 1);
    // Half of its budget, kept as room for a slower tablet. An upload is built from the send list that shows
    // those documents, which the list has just read.
    measure(
        state, 75, app, [] {},
        [&] { benchmark::DoNotOptimize(documentsUpload(database(), "O", codes, "1")); },
        [&] {
            app.application.navigator().popToFirst();
            app.tap("OpenSendAll");
        });
}
VENDARO_BUDGET(buildUploadOf500Orders);
