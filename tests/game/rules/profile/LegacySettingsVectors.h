#pragma once

// Old enciphered settings values, made outside the program with the OpenSSL command line from
// the pass phrase and salt of data/build_settings.json:
//   KEYIV=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:UXJHtOK88t
//           -kdfopt hexsalt:43475e44e6e10004a8a465c62c -kdfopt iter:1000 PBKDF2 | tr -d ':')
//   printf '%s' "$JSON" | iconv -f UTF-8 -t UTF-16LE |
//     openssl enc -aes-256-cbc -K ${KEYIV:0:64} -iv ${KEYIV:64:32} -base64 -A
namespace legacy {

/// {"IsSoundMuted":true,"IsVibrateMuted":false}
inline constexpr const char* SOUND_MUTED =
    "PLxvC28NkwW8jaNJrz0nkyvCBVD5NlPmQz6gmHV/sKlotNB5pI3KTdRJpU4L4toSgHQgTKfImzk85MmaHG9XbARoFi4TaJc3yY/mkMacIfogPVpfgRiBxDU1Q5/qHRiA";
/// {"IsSoundMuted":false,"IsVibrateMuted":true}
inline constexpr const char* VIBRATE_MUTED =
    "PLxvC28NkwW8jaNJrz0nkyvCBVD5NlPmQz6gmHV/sKnwrHHvQdxulVs5fyMZSoXyMwetzxhJM2VxqA9aPwOHvqWfHgEDr//ALWYm///mmIJ45ItFQN5w354SvxxDhNAC";
/// {"IsSoundMuted":true,"IsVibrateMuted":true}; its Base64 holds '+' signs.
inline constexpr const char* BOTH_MUTED =
    "PLxvC28NkwW8jaNJrz0nkyvCBVD5NlPmQz6gmHV/sKlotNB5pI3KTdRJpU4L4toSgHQgTKfImzk85MmaHG9XbLvUDt512s/36/sBDs2gzGrT+QPtOHbVGtb1t4qYC+RR";
/// "not json at all", enciphered correctly.
inline constexpr const char* NOT_JSON = "+7R3k93rNn6+G/XeBluUeRJyOUGm2j9RpzoYKWEI894=";
/// {"IsSoundMuted":true,"IsVibrateMuted":true} under the pass phrase "OtherPass1" (same salt).
inline constexpr const char* OTHER_PASS_PHRASE =
    "vNzgpuNjuuVbYOu/Z7c2dxdupwpx0tLMzcVpH6Cus1NSwyHbYoQCSqzBm5tToL+cNV+MO41kIOuaYVSLWZdEozpdn5DuTpXKPiS83CAjc92rQmWTdsqNhjvdWxmrSHbf";

}  // namespace legacy
