/*
 * Loads the built design data for one language and, on destruction, empties it again.
 */
#include "support/SampleRealm.h"

#include "data/DesignData.h"
#include "data/VelmorSettings.h"
#include "data/tables/DesignTables.h"
#include "data/text/TextTables.h"
#include "engine/core/Mailbox.h"
#include "engine/resources/Resources.h"

#include <stdexcept>

namespace velmor {

SampleRealm::SampleRealm(UILanguage language)
{
    Locale::SetLanguageId(static_cast<int>(language));
    Mailbox mailbox;
    // The mailbox and resources are local, so they last only for the load.
    if (const auto error = LoadDesignData(Resources(mailbox, Resources::DefaultShareFolder())))
        throw std::runtime_error(error->Message());
}

SampleRealm::~SampleRealm()
{
    // Tables, texts, locale and settings are shared by the whole process, so resetting them keeps
    // one test's changes from the next.
    for (Table* table : DesignTables())
        table->Clear();
    ClientText::Clear();
    GuideText::Clear();
    Locale::SetLanguageId(0);
    Locale::SetTimeZoneShiftSeconds(0);
    VelmorSettings::Reset();
}

} // namespace velmor
