#pragma once
// The file list over the engine's recursive folder enumeration.

#include "platform/hxIFileList.h"

class hxCFileListRT : public hxIFileList {
  public:
    void BuildList(const std::string& folder, const std::string& filter, bool recursive) override;

  private:
    void AddEntry(const std::string& directory, const std::string& name, bool isFolder);
};
