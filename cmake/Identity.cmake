# The maker's identity, in one place: the VST2 vendor string and the root of the AAX identifiers.
set(KWO_MAKER_NAME "Dravelle")
set(KWO_MAKER_DOMAIN "dravelle.com")
set(KWO_MAKER_REVERSE_DOMAIN "com.dravelle")
set(KWO_AAX_MANUFACTURER_CODE "KWO")
set(KWO_VERSION_TEXT "2.0.0")
