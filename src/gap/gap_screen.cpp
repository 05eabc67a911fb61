/*
 * Wraps server calls in the overlays and banners that the gap analysis screens share, and supplies
 * their name search. `fetch` and `save` replace the call's handlers with ones that lift the
 * overlay first and then run the caller's own.
 */
#include "gap/gap_screen.h"

#include "ui/overlays.h"

namespace mp::gap {

void GapScreen::fetch(ServerCall call, Fetch how)
{
    ui::Overlays& overlays = context.overlays;
    overlays.show(overlays.checkingdetails, how.fade);
    if (how.blocks)
        overlays.block();
    const ui::Action failed = how.failed ? how.failed : [] {};
    // `read` copies the caller's handler before this assignment replaces it. The overlay is lifted
    // first, so that a screen shown by `read` is not covered.
    call.onReply = [&overlays, how, failed, read = call.onReply](const QString& reply) {
        overlays.hide(overlays.checkingdetails, how.fade);
        if (how.blocks)
            overlays.unblock();
        if (read(reply))
            return true;
        if (how.refusal)
            overlays.flash(how.refusal);
        else
            overlays.flashAtOnce(overlays.connectionerror);
        failed();
        // An unreadable reply also counts as handled, since the banner and `failed` have already
        // dealt with it. `save` differs and passes on the result of `read`.
        return true;
    };
    call.onFailure = [&overlays, failed] {
        overlays.onFinishloadererror();
        failed();
    };
    context.server.post(std::move(call));
}

void GapScreen::save(ServerCall call, bool blocks, ui::Action failed)
{
    ui::Overlays& overlays = context.overlays;
    overlays.show(overlays.saving);
    if (blocks)
        overlays.block();
    call.onReply = [&overlays, blocks, read = call.onReply](const QString& reply) {
        overlays.hide(overlays.saving);
        if (blocks)
            overlays.unblock();
        return read(reply);
    };
    call.onFailure = [&overlays, failed] {
        overlays.onFinishloadererror();
        if (failed)
            failed();
    };
    context.server.post(std::move(call));
}

ui::TextBox* GapScreen::addSearchBox(ui::Action changed)
{
    auto* box = new ui::TextBox(this, "searchname", {ui::theme::margin, bodyTop, 460, ui::theme::controlHeight});
    // Small letters cannot be typed, which is why `matching` ignores case.
    box->admitOnly(ui::capitalLetters + ui::digitCharacters + ' ');
    box->setPrompt("Search by name");
    box->onEdit = std::move(changed);
    return box;
}

// Works on a copy and keeps the order. An empty text is contained in every name, so it keeps the
// whole list.
GapTemplates matching(const GapTemplates& templates, const QString& text)
{
    GapTemplates kept = templates;
    std::erase_if(kept, [&](const GapTemplateRow& each) { return !each.name.contains(text, Qt::CaseInsensitive); });
    return kept;
}

} // namespace mp::gap
