<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ExperimentFile</name>
    <message>
        <source>文件格式不对</source>
        <translation>Wrong file format</translation>
    </message>
</context>
<context>
    <name>GeneratePage</name>
    <message>
        <source>无法打开文件 &quot;%1&quot;: %2</source>
        <translation>Cannot open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>无法保存文件 &quot;%1&quot;: %2</source>
        <translation>Cannot save the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 是实验文件本身</source>
        <translation>&quot;%1&quot; is the experiment file itself</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 是网页模板本身</source>
        <translation>&quot;%1&quot; is the page template itself</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 中应有且只有一个空的实验元素</source>
        <translation>&quot;%1&quot; must hold exactly one empty experiment element</translation>
    </message>
    <message>
        <source>找不到网页模板 </source>
        <translation>Cannot find the page template </translation>
    </message>
    <message>
        <source>网页模板格式不对</source>
        <translation>The page template has the wrong format</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>Zorvath光学实验室</source>
        <translation>Zorvath Optics Lab</translation>
    </message>
    <message>
        <source>Zorvath 光学实验室开发组</source>
        <translation>The Zorvath Optics Lab developers</translation>
    </message>
</context>
<context>
    <name>WindowTitle</name>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>quarnex::EditorForm</name>
    <message>
        <source>图片只能导出为 PNG 或 SVG 文件</source>
        <translation>A picture can only be exported as a PNG or SVG file</translation>
    </message>
    <message>
        <source>PNG 图片|*.png|SVG 图片|*.svg</source>
        <translation>PNG picture|*.png|SVG drawing|*.svg</translation>
    </message>
    <message>
        <source>导出图片</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>无法保存图片 &quot;%1&quot;: %2</source>
        <translation>Cannot save the picture &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>要保存当前实验吗?</source>
        <translation>Save the current experiment?</translation>
    </message>
    <message>
        <source>此文件已存在,是否覆盖?</source>
        <translation>This file exists. Overwrite it?</translation>
    </message>
    <message>
        <source>请先保存实验</source>
        <translation>Save the experiment first</translation>
    </message>
    <message>
        <source>生成可执行文件</source>
        <translation>Generate executable</translation>
    </message>
    <message>
        <source>生成网页</source>
        <translation>Generate web page</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>访问软件主页</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>写信给作者</source>
        <translation>Write to us</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>找不到帮助文件 %1</source>
        <translation>Cannot find the help file %1</translation>
    </message>
    <message>
        <source>无法打印</source>
        <translation>Cannot print</translation>
    </message>
    <message>
        <source>找不到文件 %1</source>
        <translation>Cannot find the file %1</translation>
    </message>
    <message>
        <source>已从最近的文件中删除。</source>
        <translation>It has been taken off the recent files.</translation>
    </message>
</context>
<context>
    <name>quarnex::MainMenu</name>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)</source>
        <translation>Save &amp;As</translation>
    </message>
    <message>
        <source>最近的文件(&amp;R)</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>导出图片(&amp;I)...</source>
        <translation>Export p&amp;icture...</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>生成可执行文件(&amp;E)</source>
        <translation>Generate &amp;executable</translation>
    </message>
    <message>
        <source>生成网页(&amp;W)...</source>
        <translation>Generate &amp;web page...</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>复制(&amp;C)	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)	Ctrl+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>删除(&amp;D)	Ctrl+Del</source>
        <translation>&amp;Delete	Ctrl+Del</translation>
    </message>
    <message>
        <source>属性(&amp;S)</source>
        <translation>Proper&amp;ties</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>工具栏(&amp;G)</source>
        <translation>&amp;Tool bar</translation>
    </message>
    <message>
        <source>器件箱(&amp;Q)</source>
        <translation>Tool &amp;box</translation>
    </message>
    <message>
        <source>显示角度</source>
        <translation>Show angles</translation>
    </message>
    <message>
        <source>运行(&amp;R)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>动态运行(&amp;D)</source>
        <translation>&amp;Live</translation>
    </message>
    <message>
        <source>开始(&amp;K)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>停止(&amp;T)	Esc</source>
        <translation>S&amp;top	Esc</translation>
    </message>
    <message>
        <source>暂停(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>慢速(&amp;Z)</source>
        <translation>Slo&amp;w</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>关于光学实验室(&amp;A)</source>
        <translation>&amp;About Optics Lab</translation>
    </message>
    <message>
        <source>网络(&amp;N)</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>访问软件主页(&amp;Z)</source>
        <translation>&amp;Home page</translation>
    </message>
    <message>
        <source>软件最新更新(&amp;N)</source>
        <translation>&amp;Latest updates</translation>
    </message>
    <message>
        <source>写信给作者(&amp;E)</source>
        <translation>&amp;Write to us</translation>
    </message>
</context>
<context>
    <name>quarnex::ProductPicture</name>
    <message>
        <source>中学物理几何光学实验室</source>
        <translation>Geometrical optics lab for school physics</translation>
    </message>
</context>
<context>
    <name>quarnex::TAboutForm</name>
    <message>
        <source>关于Zorvath光学实验室</source>
        <translation>About Zorvath Optics Lab</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>quarnex::TForm1</name>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>动态运行</source>
        <translation>Live run</translation>
    </message>
</context>
<context>
    <name>quarnex::THelpForm</name>
    <message>
        <source>%1 帮助</source>
        <translation>%1 Help</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
</context>
<context>
    <name>quarnex::ToolBox</name>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>真实凸透镜</source>
        <translation>Thick convex lens</translation>
    </message>
    <message>
        <source>真实凹透镜</source>
        <translation>Thick concave lens</translation>
    </message>
</context>
<context>
    <name>quarnex::WorkAreaMenu</name>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
</context>
</TS>
