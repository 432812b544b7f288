#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL_image.h>

#include "platform/render/Renderer.h"
#include "support/ScratchFolder.h"

namespace testing_support {

// Takes the screen's picture now as `name`.png and checks it is a whole picture of the
// screen's size. The picture is kept in the folder HF_SCREEN_PICTURES_DIR names, when set
// (for looking at it), else written to a scratch folder (`purpose`) and removed.
inline void TakeScreenPicture(engine::Renderer& renderer, const std::string& purpose, const std::string& name,
                              int width, int height) {
  const char* keep = std::getenv("HF_SCREEN_PICTURES_DIR");
  const std::filesystem::path folder = keep ? std::filesystem::path(keep) : ScratchFolder(purpose);
  const std::string path = (folder / (name + ".png")).string();
  ASSERT_TRUE(renderer.CaptureNow(path));
  SDL_Surface* picture = IMG_Load(path.c_str());
  ASSERT_NE(picture, nullptr) << path;
  EXPECT_EQ(picture->w, width);
  EXPECT_EQ(picture->h, height);
  SDL_FreeSurface(picture);
  if (!keep) std::filesystem::remove(path);
}

}  // namespace testing_support
