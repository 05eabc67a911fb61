/*
 * Times how long a staff screen takes to open, scroll and filter a list of 2,000 students. The
 * fixture listens on the loopback address and answers from the same process, so the reply travels
 * only while the event loop is run. Its constructor opens the list once, so a benchmark starts
 * with the list loaded; each iteration then changes the screen and draws a frame.
 */
#include "maths/random_source.h"
#include "staff/screens.h"
#include "ui/canvas.h"
#include "ui/clock.h"
#include "wire/json.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <benchmark/benchmark.h>

namespace mp {
namespace {

// Student 1 is STUDENTB1 in year 8 and student 26 is STUDENTA26: the letter goes round every 26
// ids, the year from 7 to 11 every five.
QByteArray replyOfStudents(int count)
{
    QJsonArray rows;
    for (int id = 1; id <= count; ++id)
        rows.append(QJsonObject{{"id", id},
                                {"name", QString("STUDENT%1%2").arg(QChar('A' + id % 26)).arg(id)},
                                {"yeargroup", 7 + id % 5},
                                {"classname", "9A"},
                                {"password", "NYH5M4UX"},
                                {"email", QString("student%1@demo.example").arg(id)},
                                {"alteruserid", QString::number(4000 + id)},
                                {"tier", "H"},
                                {"currentscore", id},
                                {"totalscore", id},
                                {"updated", "1"}});
    const QByteArray body = Form{{"var1", json::write(rows)}}.encode();
    return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
           body;
}

// The edit list of a school of 2,000, fetched from a socket that has its reply ready.
class LargeSchool
{
public:
    LargeSchool()
    {
        // No port is named, so the system picks a free one, which connectTo reads back below.
        listener.listen(QHostAddress::LocalHost);
        // The reply is built once, here, so no opening that is timed includes making it. A request
        // may arrive in pieces, and the answer waits for the piece that ends it.
        QObject::connect(&listener, &QTcpServer::newConnection, [this, reply = replyOfStudents(2000)] {
            QTcpSocket* socket = listener.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [socket, reply] {
                if (socket->readAll().endsWith("EMPTY"))
                    socket->write(reply);
            });
        });
        server.connectTo({QUrl(QString("http://127.0.0.1:%1").arg(listener.serverPort()))});
        open();
    }

    void open()
    {
        screen->searcheditnames();
        // Both ends of the connection live on this event loop: without running it, the request
        // would never be answered.
        while (server.pending() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        clock.advance(1000);
        drawFrame();
    }

    void drawFrame()
    {
        // Objects given to deleteLater go only when an event loop gets to them. The scrolling and
        // filtering loops never run one, so the deletions are sent by hand, or they would pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(canvas.picture());
    }

    template <class Kind>
    Kind* part(const QString& name) const
    {
        // The name must be that of one of the parts, and Kind its real type, as the cast is
        // static.
        return static_cast<Kind*>(*std::ranges::find(parts, name, &QObject::objectName));
    }

private:
    QTcpServer listener;
    Server server;
    Session session;
    Catalogue allplc;
    RandomSource random{1};
    ui::Clock clock{QDate(2027, 1, 1).startOfDay()};
    ui::Canvas canvas{clock};
    ui::Overlays overlays{canvas.root()};
    // Members are made in the order declared: the context refers to those above it, the screen
    // needs the context, and the parts are read from the finished screen.
    Context context{canvas.root(), clock, overlays, server, session, allplc, random};
    staff::Screens screens{};
    staff::StudentList* screen = new staff::StudentList(context, screens);
    std::vector<ui::Item*> parts = screen->children();
};

// Budget: 100 ms. The time includes the transfer.
void OpenTheStudentList(benchmark::State& state)
{
    LargeSchool school;
    for (auto _ : state)
        school.open();
}
// Waiting on a socket takes little processor time, so real time is what counts.
BENCHMARK(OpenTheStudentList)->Unit(benchmark::kMillisecond)->UseRealTime();

// Budget: one frame, 16 ms. Each step replaces every row in view.
void ScrollTheStudentList(benchmark::State& state)
{
    LargeSchool school;
    auto* list = school.part<ui::List>("scrollPaneworm");
    int step = 0;
    for (auto _ : state) {
        // Goes 1000, 2000 and on to 99000, then back to 0 at step 100.
        list->scrollTo(++step % 100 * 1000);
        school.drawFrame();
    }
}
BENCHMARK(ScrollTheStudentList)->Unit(benchmark::kMillisecond);

// Budget: one frame, 16 ms.
void FilterTheStudentList(benchmark::State& state)
{
    LargeSchool school;
    auto* box = school.part<ui::TextBox>("studentname");
    for (auto _ : state) {
        // Takes turns, so that each iteration changes the filter. ENT is in all 2,000 names, ENTA
        // in the 76 whose id divides by 26.
        box->setText(box->text() == "ENT" ? "ENTA" : "ENT");
        box->onEdit();
        school.drawFrame();
    }
}
BENCHMARK(FilterTheStudentList)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mp
