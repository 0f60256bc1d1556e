#pragma once

#include "platform/render/mesh.h"
#include "playtest/driver.h"

namespace zel::playtest {

constexpr int momentsPerFilm = 8;

/// A subject at even intervals of one clip, from its start to its end.
struct Film {
    std::string clip;
    std::vector<Mesh> moments;
    Extent extent;
};

/// Reads a subject and patterns of clip names. The subject stays outside the scene, so none of its logic runs.
std::vector<Film> shootFilms(Words& words);

void poseObject(Driver& driver, Words& words);

}  // namespace zel::playtest
