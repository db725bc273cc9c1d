#include "files/MemStreams.h"

#include <gtest/gtest.h>

TEST(CInStreamMem, reads_at_most_what_is_left) {
  const unsigned char data[5] = {1, 2, 3, 4, 5};
  CInStreamMem* stream = new CInStreamMem(data, 5);
  stream->AddRef();
  unsigned char out[8] = {0};
  uint32_t got = 99;
  EXPECT_EQ(stream->Read(out, 3, &got), S_OK);
  EXPECT_EQ(got, 3u);
  EXPECT_EQ(stream->Read(out + 3, 8, &got), S_OK);
  EXPECT_EQ(got, 2u);
  EXPECT_EQ(out[4], 5);
  EXPECT_EQ(stream->Read(out, 8, &got), S_OK);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(stream->Release(), 0u);
}

TEST(COutStreamMem, stores_what_fits_then_fails_with_overflow) {
  unsigned char buffer[4] = {0};
  COutStreamMem* stream = new COutStreamMem(buffer, 4);
  stream->AddRef();
  const unsigned char data[6] = {1, 2, 3, 4, 5, 6};
  uint32_t done = 0;
  EXPECT_EQ(stream->Write(data, 3, &done), S_OK);
  EXPECT_FALSE(stream->m_Overflow);
  EXPECT_EQ(stream->Write(data + 3, 3, &done), E_FAIL);
  EXPECT_EQ(done, 1u);
  EXPECT_TRUE(stream->m_Overflow);
  EXPECT_EQ(buffer[3], 4);
  stream->Release();
}

TEST(MemStreams, count_references_and_answer_no_interface) {
  unsigned char buffer[1];
  COutStreamMem* stream = new COutStreamMem(buffer, 1);
  EXPECT_EQ(stream->AddRef(), 1u);
  EXPECT_EQ(stream->AddRef(), 2u);
  void* object = buffer;
  EXPECT_EQ(stream->QueryInterface(nullptr, &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(stream->Release(), 1u);
  EXPECT_EQ(stream->Release(), 0u);  // deleted here; ASan reports a leak otherwise
}
