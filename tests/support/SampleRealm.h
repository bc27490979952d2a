#pragma once

#include "data/Locale.h"

namespace velmor {

/// While it lives, the tables and texts that the build made are loaded. It leaves the tables empty behind it, so a
/// test may add or replace rows freely. It needs no `TestServices`.
class SampleRealm {
public:
    /// Throws when the content does not load.
    explicit SampleRealm(UILanguage language = UILanguage::EN);
    ~SampleRealm();
    SampleRealm(const SampleRealm&) = delete;
    SampleRealm& operator=(const SampleRealm&) = delete;
};

} // namespace velmor
