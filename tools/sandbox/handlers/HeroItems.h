#pragma once

namespace velmor::sandbox {

struct Call;

/// Item use that names a hero, and a slot for a book: experience, skill experience and tactic books.
void UseItemOnHero(Call& call);

} // namespace velmor::sandbox
