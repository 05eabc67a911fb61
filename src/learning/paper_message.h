#pragma once

#include "screen/context.h"
#include "ui/label.h"

namespace mp {

class TeachingMedia;

// The panel `preparationscreen`: a predicted paper's message, which lies over the run until it is dismissed.
class PaperMessage : public ui::Panel
{
public:
    PaperMessage(Context& context, TeachingMedia& media);

    // Shows the message in a second's time, as the first question comes in. An empty one shows nothing.
    void announce(const QString& message);
    // Drops a message that has not shown yet.
    void cancel() { predictedpapermessagetoshow.clear(); }
    void removepreparationmessage();

private:
    void showpredictedpapermessage();
    void fitToMessage();
    void removepreparationmessagebuttonpress();

    Context& context;
    TeachingMedia& media;
    ui::Label* messagetoshow;
    ui::Item* loginbutton; // it closes the message
    QString predictedpapermessagetoshow;
};

} // namespace mp
