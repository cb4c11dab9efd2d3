#pragma once

/// Opens a legal page in the system's browser: at the build's address for it, or else the notice that ships in
/// assets/resources/legal, in the player's language.
namespace Pelmar::Vorlin::LegalPages {

void OpenTermsURL();
void OpenPoliciesURL();

}  // namespace Pelmar::Vorlin::LegalPages
