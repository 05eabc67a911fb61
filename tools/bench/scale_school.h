#pragma once

#include "wire/form.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QThread>
#include <memory>

namespace mp::bench {

// A school of years 7 to 11 with classes of about 30, each student with ten saves on each of 190 school days of the
// year past, and two homework sets for each year group. Students are S00000 and on, with the password PW and their
// number; the teacher is MRSMITH with SCALE2024, at the school SCALE. Each size is made once, and copied into the
// folder.
void buildSchool(const QString& folder, int students);

// The server on a folder, and a client of it that has the teacher signed in.
class SchoolServer
{
public:
    explicit SchoolServer(const QString& folder);
    ~SchoolServer();

    // The form of the reply; for a page, the whole document.
    QByteArray post(const QString& script, const Form& variables);
    QByteArray get(const QString& page, const Form& query);
    // Sends the request, and gives the milliseconds until its reply.
    double timedPost(const QString& script, const Form& variables);
    double timedGet(const QString& page, const Form& query);

    QJsonObject signIn(const QString& user, const QString& password);
    // The teacher's session and id, as the staff scripts take them.
    Form staff(const QString& sessionName = "schoolid") const;
    // A student's save of one question, with the token of the last.
    double timedSave(QJsonObject& student);

    // Pages fetched at once by a thread of its own, as other computers would: taking their replies in, over several
    // seconds, then delays nothing that this one times. The thread ends when all have come.
    std::unique_ptr<QThread> getElsewhere(const QStringList& pagesAndQueries) const;

    double startMs() const { return started; }
    int residentMiB() const;
    QStringList classesOfYear(int year);

private:
    QNetworkRequest request(const QString& path) const;
    QByteArray finish(QNetworkReply* reply);

    QProcess process;
    QMap<QString, QString> settings;
    QNetworkAccessManager network;
    QJsonObject teacher;
    double started = 0;
};

} // namespace mp::bench
