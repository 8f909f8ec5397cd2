/*
 * Checks the hashing and text helpers against fixed expected values, then the chain that joins
 * them: digestText writes a Value as compact JSON, hashes that text with MD5 and base64-encodes
 * the hex digest. The steps are also tested separately, so a fault in one shows apart from the
 * chain.
 */
#include <gtest/gtest.h>

#include <string>

#include "miti/Digest.h"
#include "miti/MD5.h"

namespace qm {
namespace {

TEST(MD5, MatchesTheRfc1321TestSuite) {
  struct Case {
    const char* text;
    const char* hex;
  };
  // The lengths matter: 62 bytes leave no room for the padding and length in one 64-byte block,
  // and 80 bytes fill more than one block by themselves.
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Case& c : cases) EXPECT_EQ(MD5::hash(c.text), c.hex) << '"' << c.text << '"';
}

TEST(MD5, HashesTheUtf8BytesOfChineseText) {
  // Reference from `printf '点' | md5sum` (bytes e7 82 b9).
  EXPECT_EQ(MD5::hash("点"), "be604f8b7ec5e80288b091ee12bbab7f");
  // The same bytes as escapes, so a source file read in another encoding would fail only the check
  // above.
  EXPECT_EQ(MD5::hash("\xe7\x82\xb9"), "be604f8b7ec5e80288b091ee12bbab7f");
}

TEST(MD5, IncludesEmbeddedNulBytes) {
  // The explicit length keeps all three bytes; built from the literal alone, the string would end
  // at the NUL and equal "a".
  EXPECT_NE(MD5::hash(std::string("a\0b", 3)), MD5::hash("a"));
  EXPECT_EQ(MD5::hash(std::string(1, '\0')), "93b885adfe0da089cdf634904fd59f71");
}

TEST(Base64, EncodesRfc4648Vectors) {
  struct Case {
    std::string text;
    const char* encoded;
  };
  const Case cases[] = {
      {"", ""},           {"f", "Zg=="},          {"fo", "Zm8="},
      {"foo", "Zm9v"},    {"foob", "Zm9vYg=="},   {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xff\x00\x10", 3), "/wAQ"},  // high and NUL bytes
  };
  for (const Case& c : cases) EXPECT_EQ(Digest::base64Encode(c.text), c.encoded) << c.encoded;
}

TEST(Base64, LongInputHasNoLineBreaks) {
  const std::string encoded = Digest::base64Encode(std::string(300, 'x'));
  // 300 bytes are 100 groups of three, each giving four characters.
  EXPECT_EQ(encoded.size(), 400u);
  EXPECT_EQ(encoded.find('\n'), std::string::npos);
}

TEST(JsonStringify, IsCompactAndKeepsUtf8) {
  EXPECT_EQ(Digest::jsonStringify(Value::parse("[1,2]")), "[1,2]");
  EXPECT_EQ(Digest::jsonStringify(Value::parse(R"({"a": [1, "点"], "b": true})")),
            R"({"a":[1,"点"],"b":true})");
  EXPECT_EQ(Digest::jsonStringify(Value("x\"y")), R"("x\"y")");
}

TEST(JsonStringify, InvalidUtf8DoesNotThrow) {
  std::string out;
  EXPECT_NO_THROW(out = Digest::jsonStringify(Value(std::string("a\xff"))));
  // The stray byte becomes U+FFFD, three bytes in UTF-8.
  EXPECT_EQ(out, "\"a\xef\xbf\xbd\"");
}

TEST(DigestText, IsBase64OfTheMd5OfTheJson) {
  const Value v = Value::parse("[3,7]");
  // md5("[3,7]") = 716c80946bbe5b74492f00ace48b046a, then base64 of that text
  // (both from md5sum and base64 on the command line).
  EXPECT_EQ(Digest::digestText(v), "NzE2YzgwOTQ2YmJlNWI3NDQ5MmYwMGFjZTQ4YjA0NmE=");
  EXPECT_EQ(Digest::digestText(v), Digest::base64Encode(MD5::hash("[3,7]")));
  // An MD5 in hex has 32 characters whatever the input, and base64 turns 32 into 44 with one "=".
  for (const char* json : {"null", "[]", R"({"k":"很长的文本很长的文本"})", "[3,7]"})
    EXPECT_EQ(Digest::digestText(Value::parse(json)).size(), 44u) << json;
}

}  // namespace
}  // namespace qm
