#pragma once
// An action on an entity that a component fires without knowing who handles it (a lock's collect
// notification reaches the entity manager through one).

class hxIEntity;

class hxIFnrComponentAction {
  public:
    virtual ~hxIFnrComponentAction() = default;
    virtual void operator()(hxIEntity& entity) = 0;
};
