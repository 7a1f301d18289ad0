#pragma once
// Suggestions for a pair with a translucent colour, judged as the pair is: the foreground over
// the background, and with a translucent background by its lowest ratio over any backdrop.

#include "color/css_color.h"
#include "color/nearest_passing.h"

namespace tw {

// Both sides unchanged (the given colours, the pair's ratio) when the pair passes. Otherwise
// opaque colours: the foreground nearest to the foreground as seen that passes on the given
// background, and the background nearest to the background's colour that passes under the given
// foreground drawn over it.
PairSuggestions SuggestForTranslucentPair(const CssColor& foreground, const CssColor& background,
                                          ContrastTarget target);

} // namespace tw
