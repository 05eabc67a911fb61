#pragma once

#include <QString>

namespace mp::server {

// What a page gives: a web page, a PDF document or a CSV file.
struct Document {
    QByteArray type;
    QByteArray content;
    QString fileName; // under which the e-mail bar sends it; empty when it cannot be sent
    QString source;   // the file that the content was read from, if any, so that it can be read again
};

// A web page in the house style. The title is plain text, and the body HTML.
Document webPage(const QString& title, const QString& body, const QString& moreStyle = {});
// A web page of one plain sentence.
Document messagePage(const QString& title, const QString& sentence);

} // namespace mp::server
