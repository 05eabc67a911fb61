#pragma once

#include "worked/page.h"

namespace mp {

// A line of working that is words, named as working() names it. It wraps, so that it stays beside its reason.
template <class... Pieces>
Node workingInWords(int number, std::string_view format, const Pieces&... pieces)
{
    const Node words = text(format, pieces...).named("working" + std::to_string(number));
    return words.restyled([words](const Setting& setting) { return words.layout(setting.sized(18).within(376)); });
}

} // namespace mp
