#pragma once

namespace tessary::di {

/// True while a container checks its dependencies before it starts: a look-up then only needs to know that the
/// dependency will be there, and may leave it unmade.
bool Checking();

}  // namespace tessary::di
