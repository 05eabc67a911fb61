/*
 * Puts one question on a canvas, under a banner and with a panel for worked solutions, and lets a
 * caller work it by the names of its boxes and controls. The clock moves only when a method
 * advances it. Saving refreshes the sheet first, so that changes made directly on the question are
 * in the picture.
 */
#include "gallery/easel.h"

#include "catalogue/catalogue.h"
#include "questions/question_layout.h"

namespace mp {

Easel::Easel(std::unique_ptr<QuestionClip> question)
{
    using ui::theme::canvasSize;
    new ui::Picture(
        canvas.root(), {}, {0, 0, canvasSize, ui::theme::menuHeight},
        [](QPainter& painter, const QRectF& area) { painter.fillRect(area, ui::theme::colour(Ink::Banner)); });
    const PlcEntry* skill = skillByQuestion(question->key());
    // Read before the question is moved into the view. A question without a catalogue entry goes
    // by its key.
    const QString title = ui::qs(skill ? skill->plc : question->key());
    view = new ui::QuestionView(canvas.root(), std::move(question), title);
    view->quno->setText("Question 1 out of 1");
    panel = new ui::WorkedPanel(canvas.root());
}

void Easel::type(const std::string& box, const std::string& text)
{
    for (const auto& input : question().inputs())
        if (input->name == box)
            return input->enter(text);
    throw std::invalid_argument("there is no box " + box);
}

void Easel::press(const std::string& name)
{
    // Laid out anew for each press, so the controls are those of the question as it now stands.
    for (const Slot& slot : layoutQuestion(question(), ui::theme::metrics()).controls)
        if (slot.name == name && slot.press)
            return slot.press();
    throw std::invalid_argument("there is nothing to press named " + name);
}

void Easel::openPage(int number)
{
    panel->workingoutbuttonpress(number, question());
    clock.advance(600);
}

void Easel::wait(int milliseconds)
{
    view->sheet->refresh();
    clock.advance(milliseconds);
}

void Easel::save(const QString& file)
{
    view->sheet->refresh();
    if (!canvas.picture().save(file, "PNG"))
        throw std::runtime_error("cannot write " + file.toStdString());
}

} // namespace mp
