#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

/// The read-only files of the game. Paths are relative to the content folders and use '/'.
namespace Content {

/// The folder of the running program.
std::string ProgramFolder();

/// "content" and "generated" beside the running program.
std::vector<std::string> DefaultFolders();

/// A file is taken from the first folder that has it. Forgets everything that was cached.
void SetFolders(std::vector<std::string> folders);

/// Counts the calls of `SetFolders`, so that what was made from the old content can be told apart.
int Generation();

/// The file's path on disk. A path that would leave the content folders is never found.
std::optional<std::string> Locate(std::string_view path);
std::optional<std::string> ReadText(std::string_view path);

/// The names of all files below a folder with that extension (".json"), sorted, without folder and extension.
std::vector<std::string> Names(std::string_view folder, std::string_view extension);

/// The text of "tables/NAME.json", ".xml" or ".txt".
std::optional<std::string> Table(std::string_view name);

/// A document's name is its path without ".json"; the folders "templates/" and "panels/" are left out.
bool HasDocument(std::string_view name);

/// A JSON file with its bases, parameters and repeats expanded (see docs/content.md). It is cached. `arguments` is an
/// object of parameter values. A missing or faulty file throws a ContentError.
Json Document(std::string_view name, const Json& arguments = {});

/// The names of the files that a document made by `Document` was built on: its bases, theirs and so on, each as it
/// was called with the arguments it was given.
std::set<std::string> BasesOf(std::string_view name, const Json& arguments = {});

/// Lets go of the documents read so far, which the objects built from them no longer need. What `BasesOf` knows stays.
void ForgetDocuments();

}  // namespace Content
