/*
 * Turns the lists of a session's record from JSON into the program's types and back. Every public
 * reader goes through readEach, which gets the items from itemsOf and gives each to the reader for
 * its type; a single item that fails refuses the whole list. A result also keeps the JSON in which
 * it came, and the writer uses that to send it back unchanged, or to add new scores without losing
 * other members.
 */
#include "net/records.h"

#include "wire/json.h"

namespace mp {
namespace {

std::string stdText(const QJsonValue& value)
{
    return json::text(value).toStdString();
}

// Nothing here means unreadable, while an empty array means that there are no items. A string is
// parsed as the JSON text of a list, and any other value must itself be a list.
std::optional<QJsonArray> itemsOf(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull() || json::text(value) == "2000")
        return QJsonArray();
    return value.isString() ? json::parseList(value.toString()) : json::list(value);
}

template <class Record>
std::optional<std::vector<Record>> readEach(const QJsonValue& value, std::optional<Record> (*read)(const QJsonValue&))
{
    const auto items = itemsOf(value);
    if (!items)
        return std::nullopt;
    std::vector<Record> records;
    // An item that cannot be read is not skipped: the shorter list would look complete, and
    // writing it back would lose the item.
    for (const QJsonValue item : *items) {
        std::optional<Record> record = read(item);
        if (!record)
            return std::nullopt;
        records.push_back(std::move(*record));
    }
    return records;
}

std::optional<std::string> readKey(const QJsonValue& value)
{
    return value.isString() ? std::optional(stdText(value)) : std::nullopt;
}

std::optional<TaskScore> readScore(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    // notAttempted stands in where there is no score to read.
    return TaskScore{stdText(value["task"]), json::integer(value["score"], notAttempted)};
}

std::optional<SkillResult> readResult(const QJsonValue& value)
{
    // An empty text here means no scores. It is caught first because readEach would try to parse
    // it as a list and refuse the result.
    const auto data = value["data"] == "" ? std::vector<TaskScore>() : readEach(value["data"], readScore);
    if (!value.isObject() || !data)
        return std::nullopt;
    return SkillResult{stdText(value["plc"]), stdText(value["topic"]), stdText(value["keyarea"]), *data,
                       json::write(value).toStdString()};
}

std::optional<ScheduleEntry> readScheduleEntry(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    return ScheduleEntry{json::integer(value["day"]), json::integer(value["month"]), json::integer(value["year"]),
                         json::integer(value["task"])};
}

std::optional<PredictedPaper> readPaper(const QJsonValue& value)
{
    const auto list = readKeys(value["list"]);
    // The object test is needed as well, since a value that is not an object has no "list", and a
    // missing list is read as empty rather than refused.
    if (!value.isObject() || !list)
        return std::nullopt;
    return PredictedPaper{json::text(value["paper"]), json::text(value["message"]), *list,
                          json::text(value["targetyeargroup"]), stdText(value["tier"])};
}

QJsonObject written(const SkillResult& result)
{
    // The JSON as received is read again and its scores compared with the present ones. When they
    // are equal it goes back whole, with any members that this program does not use. The scores
    // alone decide whether an entry has changed.
    QJsonObject entry = json::parse(QString::fromStdString(result.asReceived)).value_or(QJsonValue()).toObject();
    if (const auto received = readResult(entry); !entry.isEmpty() && received && received->data == result.data)
        return entry;

    QJsonArray data;
    for (const TaskScore& each : result.data)
        data.append(QJsonObject{{"task", QString::fromStdString(each.task)}, {"score", each.score}});
    // These members are set in the object as received, so its others survive. A result with no
    // received form starts from an empty object.
    entry["plc"] = QString::fromStdString(result.plc);
    entry["topic"] = QString::fromStdString(result.topic);
    entry["keyarea"] = QString::fromStdString(result.keyarea);
    entry["data"] = data;
    return entry;
}

} // namespace

// The repair is made on the text before it is parsed, so a value that is already a list is read as
// it stands.
std::optional<Results> readResults(const QJsonValue& value)
{
    // Stored results may hold this statement with its "+" decoded as a space.
    return readEach(value.isString() ? value.toString().replace("I can use y=mx c", "I can use y=mx+c") : value,
                    readResult);
}

std::optional<QuestionKeys> readKeys(const QJsonValue& value)
{
    return readEach(value, readKey);
}

std::optional<std::vector<ScheduleEntry>> readSchedule(const QJsonValue& value)
{
    return readEach(value, readScheduleEntry);
}

std::optional<std::vector<PredictedPaper>> readPapers(const QJsonValue& value)
{
    return readEach(value, readPaper);
}

QString writeResults(const Results& results)
{
    QJsonArray entries;
    for (const SkillResult& result : results)
        entries.append(written(result));
    return json::write(entries);
}

QString writeKeys(const QuestionKeys& keys)
{
    QJsonArray entries;
    for (const std::string& key : keys)
        entries.append(QString::fromStdString(key));
    return json::write(entries);
}

QString writeSchedule(const std::vector<ScheduleEntry>& schedule)
{
    QJsonArray entries;
    // The names are bound by position and must follow the order of ScheduleEntry's members, the
    // same order in which readScheduleEntry fills them.
    for (const auto& [day, month, year, task] : schedule)
        entries.append(QJsonObject{{"day", day}, {"month", month}, {"year", year}, {"task", task}});
    return json::write(entries);
}

} // namespace mp
