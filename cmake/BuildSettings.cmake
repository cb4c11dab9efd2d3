# The addresses that a build can be given. The game needs none of them. Each becomes a resource that BuildConfig reads.

function(vorlin_address name pattern description)
  set(${name} "" CACHE STRING "${description}")
  if(NOT "${${name}}" MATCHES "^(${pattern})?$")
    message(FATAL_ERROR "${name} must be empty, or: ${description}")
  endif()
endfunction()

set(unquoted "[^ \"\\\\]+")
vorlin_address(VORLIN_CONTENT_HOST "https://${unquoted}/"
  "HTTPS address, ending in a slash, that serves the data's Content folder; without it that folder itself is read")
vorlin_address(VORLIN_API_ENDPOINT "[A-Za-z0-9.-]+(:[0-9]+)?(/${unquoted})?"
  "Host and path of the web API, without a scheme; without it the contact form cannot be sent")
vorlin_address(VORLIN_TERMS_URL "https://${unquoted}"
  "HTTPS address of the terms of use; without it the notice shipped with the game is opened")
vorlin_address(VORLIN_PRIVACY_POLICY_URL "https://${unquoted}"
  "HTTPS address of the privacy policy; without it the notice shipped with the game is opened")

file(CONFIGURE OUTPUT ${VORLIN_RESOURCES_DIR}/ContentHost.json CONTENT "{\"address\": \"${VORLIN_CONTENT_HOST}\"}\n")
file(CONFIGURE OUTPUT ${VORLIN_RESOURCES_DIR}/BuildConfig.json CONTENT "{\"ApiEndpoint\": \"${VORLIN_API_ENDPOINT}\"}\n")
file(CONFIGURE OUTPUT ${VORLIN_RESOURCES_DIR}/LegalPages.json
  CONTENT "{\"terms\": \"${VORLIN_TERMS_URL}\", \"privacyPolicy\": \"${VORLIN_PRIVACY_POLICY_URL}\"}\n")
