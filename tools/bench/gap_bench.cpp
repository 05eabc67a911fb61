#include "gap/mark_sheet.h"
#include "maths/random_source.h"
#include "ui/canvas.h"
#include "ui/clock.h"
#include "ui/overlays.h"
#include "wire/json.h"
#include "wire/objective.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace mp {
namespace {

// No objective is a statement word for word, so each is scored against the whole catalogue.
QString longestSheet()
{
    QJsonArray questions;
    for (int number = 1; number <= gapcalls::markFields; ++number)
        questions.append(
            QJsonObject{{"questionno", number},
                        {"skill", toTransportForm(ui::qs(skillById(3 * number)->plc) + ", showing working")},
                        {"mark", 4}});
    return json::write(QJsonObject{{"gaptitle", "Paper 1"}, {"gapanalysis", questions}});
}

// From the reply's text to the painted sheet. It must stay under 100 ms.
void matchAndShowMarkSheet(benchmark::State& state)
{
    ui::Clock clock(QDateTime::currentDateTime());
    ui::Canvas canvas(clock);
    ui::Overlays overlays(canvas.root());
    Server server;
    Session session;
    Catalogue allplc = builtInCatalogue();
    RandomSource random{1};
    Context context{canvas.root(), clock, overlays, server, session, allplc, random};
    auto* screen = new gap::MarkSheet(context, [] {}, {});

    const QString reply = longestSheet();
    const ServerCall call =
        gapcalls::markSheet(session, {}, [&](GapSheet sheet) { screen->gotostudentgapanalysissheet({}, sheet); });
    for (auto _ : state) {
        call.onReply(reply);
        screen->restore();
        benchmark::DoNotOptimize(canvas.picture());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(matchAndShowMarkSheet)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mp
