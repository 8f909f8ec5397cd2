// Entry points of the fuzz targets. Each takes one input, drives the code
// under test with it and answers "" or the invariant the input broke. The
// libFuzzer mains (fuzz/main.cpp) abort on a non-empty answer; the test
// tests/fuzz/fuzz_corpus_test.cpp feeds every committed input to the same
// functions, so the corpus also runs in the normal and sanitizer passes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace qm::fuzz {

// StoreDb::decode on raw bytes, the typed readers on what it gives, and the
// round trip through encode.
std::string storeValue(const uint8_t* data, size_t size);
// The bytes as one CBOR object of slot fields, loaded from a slot by clicks
// on the load screen into a play that then runs a few frames.
std::string snapshot(const uint8_t* data, size_t size);
// A mutation that keeps the input a CBOR object of fields: one value deep
// inside a field replaced by an odd number, another kind or a list of
// another length. 0 when the input is no such object (the caller then
// mutates the bytes).
size_t snapshotMutate(uint8_t* data, size_t size, size_t maxSize, unsigned seed);
// How many of the inputs so far were loaded into a play (the rest were refused).
int snapshotLoads();
// The bytes as a headless automation script, parsed line by line.
std::string script(const uint8_t* data, size_t size);

}  // namespace qm::fuzz
