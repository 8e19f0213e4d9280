#pragma once

// Objects made by the factories of the outside libraries end with their own release
// operation, never with delete.

// Releases an outside object through its release operation and forgets it.
template <class T>
void ReleaseBaseClassInstance(T*& object) {
  if (object != nullptr) {
    object->Release();
    object = nullptr;
  }
}

// Holds one outside object, or none, and releases it when the holder ends.
template <class T>
class COutsideObject {
 public:
  COutsideObject() = default;
  ~COutsideObject() { ReleaseBaseClassInstance(m_Object); }
  COutsideObject(const COutsideObject&) = delete;
  COutsideObject& operator=(const COutsideObject&) = delete;

  T* Get() const { return m_Object; }
  T* operator->() const { return m_Object; }
  explicit operator bool() const { return m_Object != nullptr; }

  // Releases the object held, if any, and answers the address of the empty holder's
  // pointer, to be passed as a factory's out argument.
  T** ReleaseInterface() {
    ReleaseBaseClassInstance(m_Object);
    return &m_Object;
  }

 private:
  T* m_Object = nullptr;
};

template <class T>
T** ReleaseInterface(COutsideObject<T>& holder) {
  return holder.ReleaseInterface();
}

template <class T>
void ReleaseBaseClassInstance(COutsideObject<T>& holder) {
  holder.ReleaseInterface();
}
