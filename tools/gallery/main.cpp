/*
 * Sets up questions off screen from the command line, and prints, draws or checks them. main
 * passes the first word to run, which reads the rest into Arguments with the options that the
 * command knows. The commands show, sheets and kit work on an Easel in the main thread, while
 * sweep shares generators and seeds among threads, gathers results under one mutex for each
 * generator, and prints when all threads have ended. Bad input is thrown as an exception up to
 * main, which exits with 2; a sweep that finds faults exits with 1.
 */
#include "gallery/easel.h"
#include "gallery/kit_samples.h"
#include "questions/registry.h"
#include "sweep/entries.h"
#include "sweep/sweep.h"
#include "ui/theme.h"
#include "worked/worked_solution_steps.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <iostream>
#include <limits>
#include <mutex>
#include <thread>

namespace mp {
namespace {

// The defaults told here are set in sweep, and the layout at every tenth seed in sweepSeeds, so a
// change there needs one here.
constexpr const char* usage = R"(Looks at questions and worked solutions without the application.

  gallery list
  gallery show KEY [--seed N | --draws A,B,...] [--type BOX=TEXT]... [--press NAME]...
                   [--answer right|wrong] [--mark] [--page N] [--wait MILLISECONDS] [--png FILE]
  gallery sheets DIR [--seed N] [KEY...]
  gallery sweep [--first S] [--count N] [--jobs N] [--crowded] [KEY...]
  gallery kit FILE [--press NAME]...
  gallery help, or --help after any command: this text

show prints the marks, the shown answers and pages of the parts; every input with its name, what it takes and the
part it belongs to (a box, the options of a choice, the values a counter or cycle runs through, the areas a disc can
be sent to); and the texts on show. --type NAME=VALUE fills a box, chooses option VALUE (1, 2, ...) of a choice, sets
a counter or sends a disc to an area; --press NAME presses an option, counter, disc or button by its name.

sweep checks N seeds of each generator (500 by default), the layout at every tenth, from seed S (1 by default), on
--jobs workers (the cores by default), and prints the first faulty seed of each with its faults. A sweep from the seed
after the last one's checks only new draws. With --crowded it lays out every seed instead, and counts for each
generator the draws with a text that a figure placed in a crowd, where no place kept a text's clearance.
)";

// Asked for the usage: not an error.
struct HelpWanted {
};

// A command line: its plain words, and its options in the order given.
struct Arguments {
    QStringList words;
    // A flag is stored with the value "yes", so a text that is not empty from value() means that
    // it was given.
    std::vector<std::pair<QString, QString>> options;

    // An option that takes a value takes the next word whatever it is: after --press, the word
    // --mark is a name to press and not a flag.
    Arguments(QStringList all, const QStringList& known)
    {
        while (!all.isEmpty()) {
            const QString word = all.takeFirst();
            // Tested before the known options, so no command has to list it.
            if (word == "--help")
                throw HelpWanted();
            if (!word.startsWith("--"))
                words.append(word);
            else if (!known.contains(word) || (!isFlag(word) && all.isEmpty()))
                throw std::invalid_argument("unknown or incomplete option " + word.toStdString());
            else
                options.emplace_back(word, isFlag(word) ? "yes" : all.takeFirst());
        }
    }

    // An option that takes no value.
    static bool isFlag(const QString& word) { return word == "--mark" || word == "--crowded"; }

    // The first of a repeated option counts. Options that may be repeated, such as --type and
    // --press, are read from the list itself.
    QString value(const QString& name, const QString& otherwise = {}) const
    {
        const auto found = std::ranges::find(options, name, &std::pair<QString, QString>::first);
        return found == options.end() ? otherwise : found->second;
    }
};

int toNumber(const QString& text)
{
    // toInt also fails on empty text, on a fraction such as 1.5 and on a number too large for an
    // int.
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok)
        throw std::invalid_argument("not a whole number: " + text.toStdString());
    return number;
}

// The keys named, or all of them.
std::vector<std::string> chosenKeys(const QStringList& words)
{
    std::vector<std::string> keys;
    // The key is stored first and then checked where it lies, so the message can name it as the
    // last one.
    for (const QString& word : words)
        if (!hasGenerator(keys.emplace_back(word.toStdString())))
            throw std::invalid_argument("there is no generator " + keys.back());
    return keys.empty() ? questionKeys() : keys;
}

// JSON whose members keep the order given, where QJsonObject would sort them. Each object stands on one line.
class OrderedJson
{
public:
    OrderedJson& add(const char* name, const QJsonValue& value) { return addText(name, textOf(value)); }
    std::string text() const { return "{" + members + "}"; }

    static std::string textOf(const QJsonValue& value)
    {
        // A JSON document holds an array or an object, not a bare value. So the value is written
        // in a list of one, and the list's brackets are cut off: [7] gives 7.
        const QByteArray inList = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return inList.mid(1, inList.size() - 2).toStdString();
    }

private:
    OrderedJson& addText(const char* name, const std::string& value)
    {
        // The name goes through textOf too, which adds its quotes and escapes.
        members += (members.empty() ? "" : ", ") + textOf(QString(name)) + ": " + value;
        return *this;
    }
    // The members so far, joined by commas; text() adds the braces.
    std::string members;
};

// An empty list gives [], and any other puts each object on its own line, indented to stand inside
// what describe writes.
std::string listed(const std::vector<OrderedJson>& objects)
{
    std::string list;
    for (const OrderedJson& each : objects)
        list += (list.empty() ? "\n    " : ",\n    ") + each.text();
    return "[" + list + (list.empty() ? "]" : "\n  ]");
}

// What an input takes, for whoever types into it from the command line.
OrderedJson describeInput(const Input& input, const QuestionClip& question)
{
    OrderedJson described;
    described.add("name", ui::qs(input.name));
    // Stays null for an input that belongs to no part. Parts are numbered from 1, and an input is
    // known by its address, not its name.
    QJsonValue part;
    for (std::size_t i = 0; i < question.parts().size(); ++i)
        for (const auto& each : question.parts()[i].inputs())
            if (each.get() == &input)
                part = static_cast<int>(i + 1);
    described.add("part", part);
    // The kinds are tried in turn and the first that fits is reported: options, disc, typed box,
    // and then whatever is left as something to press.
    if (input.optionName) {
        QJsonArray options;
        // Option numbers start at 1 and the labels at index 0, so option 1 shows label 0.
        for (int number = 1; number <= static_cast<int>(input.optionLabels.size()); ++number)
            options.append(
                QJsonObject{{"name", ui::qs(input.optionName(number))},
                            {"shows", ui::qs(input.optionLabels[static_cast<std::size_t>(number - 1)].flat())}});
        return described.add("kind", "options").add("options", options);
    }
    if (!input.places.empty()) {
        QJsonArray places;
        for (const std::string& place : input.places)
            places.append(ui::qs(place));
        const std::vector<NamedText> texts = question.texts();
        // The text on a disc is the one named "number" and then the disc's name; without one,
        // "shows" is null.
        const auto face = std::ranges::find(texts, "number" + input.name, &NamedText::name);
        return described.add("kind", "disc")
            .add("shows", face == texts.end() ? QJsonValue() : ui::qs(face->text))
            .add("places", places);
    }
    if (input.isTyped())
        return described.add("kind", input.judged ? "box" : "box for working");
    // A counter, a cycle of signs or a zone for cards: the values that pressing it runs through.
    QJsonArray values;
    // Starts from the present value, or from the first that follows when there is none. It stops
    // when a value comes round again, so a cycle of + and - now at - gives -, + and ends. A
    // counter that does not come round is cut off at 60 values.
    std::string value = input.value.empty() ? input.another(input.value) : input.value;
    for (int step = 0; step < 60 && !values.contains(ui::qs(value)); ++step) {
        values.append(ui::qs(value));
        value = input.another(value);
    }
    return described.add("kind", "presses").add("values", values);
}

// The texts are passed in because show gives those of a worked page, when one is open, in place of
// the question's own.
std::string describe(const QuestionClip& question, const std::vector<NamedText>& texts)
{
    // Indexed by the number of the mark, so the names must keep the order of its enum.
    constexpr const char* markNames[] = {"blank", "tick", "cross"};
    std::vector<OrderedJson> parts;
    for (const Part& part : question.parts())
        parts.push_back(OrderedJson()
                            .add("mark", markNames[static_cast<int>(part.mark)])
                            .add("shown", ui::qs(part.correction()))
                            .add("page", part.pageNumber != 0 ? QJsonValue(part.pageNumber) : QJsonValue()));
    std::vector<OrderedJson> inputs;
    for (const auto& input : question.inputs())
        inputs.push_back(describeInput(*input, question));
    std::vector<OrderedJson> named;
    for (const NamedText& each : texts)
        named.push_back(OrderedJson().add("name", ui::qs(each.name)).add("text", ui::qs(each.text)));
    return "{\n  \"totalscore\": " + std::to_string(question.totalscore) + ",\n  \"parts\": " + listed(parts) +
           ",\n  \"inputs\": " + listed(inputs) + ",\n  \"texts\": " + listed(named) + "\n}";
}

// Typing, pressing and answering happen in the order given. Marking, opening a page, waiting and
// saving come after them in that fixed order, wherever their options stand on the command line.
int show(const Arguments& arguments)
{
    if (arguments.words.size() != 1)
        throw std::invalid_argument("show takes one key");
    std::vector<int> draws;
    // Empty pieces are skipped, so 2,,5 gives the draws 2 and 5, and no option gives none.
    for (const QString& draw : arguments.value("--draws").split(',', Qt::SkipEmptyParts))
        draws.push_back(toNumber(draw));
    RandomSource random(toNumber(arguments.value("--seed", "1")), draws);
    Easel easel(createQuestion(chosenKeys(arguments.words).front(), random));
    QuestionClip& question = easel.question();

    for (const auto& [option, value] : arguments.options) {
        // Split at the first equals sign only: a=x=3 types x=3 into box a.
        if (option == "--type")
            easel.type(value.section('=', 0, 0).toStdString(), value.section('=', 1).toStdString());
        else if (option == "--press")
            easel.press(value.toStdString());
        else if (option == "--answer" && value != "right" && value != "wrong")
            throw std::invalid_argument("--answer takes right or wrong");
        else if (option == "--answer")
            answerEveryPart(question, value == "right" ? Answering::Right : Answering::Wrong);
    }
    if (!arguments.value("--mark").isEmpty())
        question.markitbuttonpress();

    std::vector<NamedText> texts = question.texts();
    if (const QString number = arguments.value("--page"); !number.isEmpty()) {
        // Built here for its texts and to find out whether the question has that page, before the
        // easel is told to open it.
        const auto page = WorkedSolutionSteps::runanswersetup(toNumber(number), question);
        if (!page)
            throw std::invalid_argument("this question has no page " + number.toStdString());
        texts = page->texts();
        easel.openPage(toNumber(number));
    }
    // The picture is saved after this, so it shows the sheet as it is once the time has passed.
    easel.wait(toNumber(arguments.value("--wait", "0")));
    if (const QString file = arguments.value("--png"); !file.isEmpty())
        easel.save(file);
    std::cout << describe(question, texts) << '\n';
    return 0;
}

int sheets(const Arguments& arguments)
{
    if (arguments.words.isEmpty() || !QDir().mkpath(arguments.words.first()))
        throw std::invalid_argument("sheets takes a folder to write in");
    // The first word is the folder and the others are keys; with no others, every generator is
    // drawn.
    for (const std::string& key : chosenKeys(arguments.words.mid(1))) {
        const QString stem = QDir(arguments.words.first()).filePath(ui::qs(key));
        // seededQuestion gives a function that makes the question, and the last brackets call it.
        Easel easel(seededQuestion(key, toNumber(arguments.value("--seed", "1")))());
        easel.save(stem + "-open.png");
        // The open sheet is saved by now: the same question goes on to be answered and marked.
        answerEveryPart(easel.question(), Answering::Wrong);
        easel.question().markitbuttonpress();
        easel.save(stem + "-marked.png");
        // Page 0 stands for a part without a page. Parts that share a page write the same file
        // again.
        for (const Part& part : easel.question().parts())
            if (part.pageNumber != 0) {
                easel.openPage(part.pageNumber);
                easel.save(stem + QString("-page%1.png").arg(part.pageNumber));
            }
    }
    return 0;
}

// The first seed of a generator that has faults, and those faults.
struct FirstFault {
    std::mutex guard;
    // The largest int means no fault yet, so any fault at a lower seed replaces it.
    int seed = std::numeric_limits<int>::max();
    std::vector<std::string> faults;

    bool isBefore(int other)
    {
        // Locked for a read too, as another worker may be writing the seed.
        const std::scoped_lock lock(guard);
        return seed < other;
    }
};

// Sweeps one stretch of a generator's seeds, and stops at its first fault or once an earlier seed has one.
void sweepSeeds(const std::string& key, int from, int to, const Metrics& metrics, FirstFault& found)
{
    constexpr int seedsPerLayout = 10;
    // With a fault found at seed 40, a worker at 41 stops, but one at 20 goes on, since it may
    // find an earlier one. So the seed reported is the lowest faulty one, whichever worker is
    // quicker.
    for (int seed = from; seed <= to && !found.isBefore(seed); ++seed) {
        // Each check gets a function that makes the question anew, and runs only if those before
        // it found nothing, so the faults listed come from one check.
        std::vector<std::string> faults = markingFaults(seededQuestion(key, seed));
        if (faults.empty())
            faults = roundedLineFaults(seededQuestion(key, seed));
        if (faults.empty())
            faults = textFaults(seededQuestion(key, seed));
        // Seeds 1, 11, 21 and so on: 50 of the seeds 1 to 500. This hangs on the seed itself, so
        // the way seeds are split does not change which are laid out.
        if (faults.empty() && seed % seedsPerLayout == 1)
            faults = layoutFaults(seededQuestion(key, seed), metrics);
        if (!faults.empty()) {
            const std::scoped_lock lock(found.guard);
            // Compared again under the lock, as another worker may have stored an earlier seed
            // since the loop's test.
            if (seed < found.seed) {
                found.seed = seed;
                found.faults = std::move(faults);
            }
            return;
        }
    }
}

// The draws of a generator with a crowded text, and the first of them with those texts.
struct Crowding {
    // Guards the members below, which workers on different stretches of the same generator share.
    std::mutex guard;
    int draws = 0;
    int seed = std::numeric_limits<int>::max();
    std::vector<std::string> texts;
};

void countCrowded(const std::string& key, int from, int to, const Metrics& metrics, Crowding& crowding)
{
    // Unlike a sweep for faults, this does not stop at the first find, because every crowded draw
    // is counted.
    for (int seed = from; seed <= to; ++seed) {
        std::vector<std::string> texts = crowdedTexts(seededQuestion(key, seed), metrics);
        if (texts.empty())
            continue;
        // Taken only after the layout is done, so workers do not wait for each other's layouts.
        const std::scoped_lock lock(crowding.guard);
        ++crowding.draws;
        if (seed < crowding.seed) {
            crowding.seed = seed;
            crowding.texts = std::move(texts);
        }
    }
}

// Runs the task of each generator and stretch of seeds on the workers.
template <class Task>
void onWorkers(std::size_t keys, const std::vector<SeedStretch>& stretches, int jobs, Task task)
{
    // One number stands for a generator and a stretch: with 16 stretches, task 35 is generator 2
    // (35 / 16) and stretch 3 (35 % 16), both counted from 0.
    const std::size_t tasks = keys * stretches.size();
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Made inside the worker, so that no two threads share metrics.
        const std::unique_ptr<Metrics> metrics = ui::theme::ownMetrics();
        // The atomic count gives each task to one worker, and a worker that is done early takes
        // the next.
        for (std::size_t each = next++; each < tasks; each = next++)
            task(each / stretches.size(), stretches[each % stretches.size()], *metrics);
    };
    // A jthread joins when destroyed, and the vector, declared last, goes first, while the count
    // and the task still exist. All tasks are thus done on return, and callers read the results
    // without a lock.
    std::vector<std::jthread> workers;
    for (int i = 0; i < jobs; ++i)
        workers.emplace_back(work);
}

int countCrowdedDraws(const std::vector<std::string>& keys, const std::vector<SeedStretch>& stretches, int jobs)
{
    // Sized once, before the workers start: an element holds a mutex and cannot be moved, and the
    // workers refer to the elements.
    std::vector<Crowding> found(keys.size());
    onWorkers(keys.size(), stretches, jobs, [&](std::size_t key, const SeedStretch& stretch, const Metrics& metrics) {
        countCrowded(keys[key], stretch.from, stretch.to, metrics, found[key]);
    });
    int draws = 0;
    // Both ends count: seeds 1 to 500 are 500 - 1 + 1 = 500.
    const int seeds = stretches.back().to - stretches.front().from + 1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (found[i].draws == 0)
            continue;
        std::cout << keys[i] << ": " << found[i].draws << " of " << seeds << " draws crowded, as at --seed "
                  << found[i].seed << '\n';
        for (const std::string& text : found[i].texts)
            std::cout << "    " << text << '\n';
        draws += found[i].draws;
    }
    std::cout << "Counted " << keys.size() << " generators over seeds " << stretches.front().from << " to "
              << stretches.back().to << ": " << draws << " of " << seeds * static_cast<int>(keys.size())
              << " draws crowded\n";
    // Crowded draws are a count and not a fault, so the exit status is 0 however many there are.
    return 0;
}

int sweep(const Arguments& arguments)
{
    const int first = toNumber(arguments.value("--first", "1"));
    const int count = toNumber(arguments.value("--count", "500"));
    // hardware_concurrency may give 0 when the number of cores is not known, hence at least 1.
    const int jobs =
        toNumber(arguments.value("--jobs", QString::number(std::max(1U, std::thread::hardware_concurrency()))));
    // Without a worker nothing would be checked and the sweep would report no faults; the reports
    // also need a first and a last stretch.
    if (first < 1 || count < 1 || jobs < 1)
        throw std::invalid_argument("--first, --count and --jobs must be at least 1");
    const std::vector<std::string> keys = chosenKeys(arguments.words);

    const std::vector<SeedStretch> stretches = seedStretches(first, count, 16);
    if (!arguments.value("--crowded").isEmpty())
        return countCrowdedDraws(keys, stretches, jobs);
    std::vector<FirstFault> found(keys.size());
    onWorkers(keys.size(), stretches, jobs, [&](std::size_t key, const SeedStretch& stretch, const Metrics& metrics) {
        sweepSeeds(keys[key], stretch.from, stretch.to, metrics, found[key]);
    });
    int faulty = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (const std::string& fault : found[i].faults)
            std::cout << keys[i] << " --seed " << found[i].seed << ": " << fault << '\n';
        // Counts generators, not faults: one with three faults adds 1.
        faulty += found[i].faults.empty() ? 0 : 1;
    }
    std::cout << "Swept " << keys.size() << " generators over seeds " << stretches.front().from << " to "
              << stretches.back().to << ": " << faulty << " with faults\n";
    // Differs from the 2 of a wrong command line, so that a script can tell them apart.
    return faulty == 0 ? 0 : 1;
}

// The kit's figures that no generator shows yet.
int kit(const Arguments& arguments)
{
    if (arguments.words.size() != 1)
        throw std::invalid_argument("kit takes a file to write");
    Easel easel(kitSamples());
    // run allows this command only --press, so every option here is a name to press.
    for (const auto& [option, name] : arguments.options)
        easel.press(name.toStdString());
    easel.save(arguments.words.first());
    return 0;
}

int run(const QString& command, const QStringList& rest)
{
    if (command == "help" || command == "--help") {
        std::cout << usage;
        return 0;
    }
    if (command == "kit")
        return kit({rest, {"--press"}});
    if (command == "show")
        return show(
            {rest, {"--seed", "--draws", "--type", "--press", "--answer", "--mark", "--page", "--wait", "--png"}});
    if (command == "sheets")
        return sheets({rest, {"--seed"}});
    if (command == "sweep")
        return sweep({rest, {"--first", "--count", "--jobs", "--crowded"}});
    // Also reached when no command is given; the usage then goes to the error stream, unlike when
    // it is asked for.
    if (command != "list") {
        std::cerr << usage;
        return 2;
    }
    for (const std::string& key : questionKeys())
        std::cout << key << '\n';
    return 0;
}

} // namespace
} // namespace mp

int main(int argc, char** argv)
{
    // Must come before the application is made, as that is when Qt chooses its platform. No
    // display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt would take some of the options for its own.
    int programNameOnly = 1;
    // Qt keeps a reference to the count, so it has to be a variable that lives as long as the
    // application.
    QApplication application(programNameOnly, argv);
    try {
        const QStringList words(argv + 1, argv + argc);
        // value(0) gives an empty string when there are no words, where an index would be out of
        // range.
        return mp::run(words.value(0), words.mid(1));
    } catch (const mp::HelpWanted&) {
        // Help that was asked for goes to standard output and exits with 0.
        std::cout << mp::usage;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "gallery: " << error.what() << '\n';
        return 2;
    }
}
