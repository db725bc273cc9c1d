#include "files/MersenneTwister.h"

#include <gtest/gtest.h>

// Reference outputs of MT19937 (init_genrand) from its authors' test vectors.
TEST(MersenneTwister, matches_the_reference_sequence) {
  MersenneTwister generator(5489u);
  EXPECT_EQ(generator.Next(), 3499211612u);
  for (int i = 1; i < 9999; ++i) generator.Next();
  EXPECT_EQ(generator.Next(), 4123659995u);
}

TEST(MersenneTwister, reseeding_restarts_the_sequence) {
  MersenneTwister generator(1234u);
  uint32_t first = generator.Next();
  generator.Next();
  generator.Seed(1234u);
  EXPECT_EQ(generator.Next(), first);
}
