#pragma once

// tavlo-cli hash compare, hash birthday and collide: the lessons of MD5's avalanche, of the
// birthday bound, and of two documents with one digest that one signature covers.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

namespace tavlo::cli {

struct CollisionCommandOptions {
    // hash compare
    std::string compareA;
    std::string compareB;
    std::size_t changes = 64;
    // hash birthday
    int bits = 0;
    std::string birthdayA;
    std::string birthdayB;
    // collide
    std::string prefix;
    std::string collideA;
    std::string collideB;
    unsigned threads = 0;
    std::optional<double> seconds;
    std::optional<std::string> firstBlock;
    std::optional<std::string> key;
    std::optional<std::string> publicKey;
    std::optional<std::string> html;
    bool json = false;
};

struct CollisionCommands {
    CLI::App* compare = nullptr;
    CLI::App* birthday = nullptr;
    CLI::App* collide = nullptr;
};

// Adds "hash compare", "hash birthday" and "collide" to the tool's parser.
CollisionCommands AddCollisionCommands(CLI::App& app, CollisionCommandOptions& options);

// The exit status of the command that was parsed, or nothing when none of them was:
// 0 done, 2 an error, 3 collide: the time limit came first.
std::optional<int> RunCollisionCommand(const CollisionCommands& commands,
                                       const CollisionCommandOptions& options);

} // namespace tavlo::cli
