// The keys a browser would act on reach the program and do nothing else;
// Spanish letters typed on a Spanish layout reach arboles's form and its
// text in the page.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const c = require('./comun.cjs');

test('keys the browser would take', async (t) => {
  const {srv, url} = await c.sirve();
  const b = await c.navegador();
  try {
    await t.test('reach the program and nothing else', async () => {
      const p = await c.abre(b, url, 'colas');
      // A mark that a reload or another page would lose, and what became
      // of each key once the page's own listener had it.
      await p.evaluate(() => {
        window.marca = 1;
        window.vistas = [];
        window.addEventListener('keydown', (e) => window.vistas.push([e.key, e.defaultPrevented]));
      });
      const teclas = ['F1', 'Escape', 'F3', 'F5', 'F5', 'F6', 'F10', 'Escape', 'Alt+KeyA',
                      'Escape', 'Tab', 'Backspace', 'Alt+KeyV', 'Escape', 'Ctrl+F5', 'Escape',
                      'Shift+F6', 'Shift+F1', 'Escape'];
      for (const k of teclas) {
        const antes = (await c.estado(p)).recibidos;
        await c.paso(p, 'tecla ' + k);
        assert.strictEqual((await c.estado(p)).recibidos, antes + 1, `${k} reached the program`);
      }
      const r = await p.evaluate(() => ({
        marca: window.marca,
        vistas: window.vistas.filter(([k]) => !['Alt', 'Control', 'Shift'].includes(k)),
        foco: document.activeElement && document.activeElement.id,
        url: location.pathname,
      }));
      assert.strictEqual(r.marca, 1, 'the page was not reloaded');
      assert.strictEqual(r.url, '/colas.html');
      assert.strictEqual(r.foco, 'pantalla', 'Tab left the focus on the screen');
      assert.strictEqual(r.vistas.length, teclas.length);
      for (const [k, tomada] of r.vistas) assert.ok(tomada, `${k}: the browser's action was stopped`);
      assert.deepStrictEqual(p.errores, []);
      await p.close();
    });

    await t.test('the line under the screen, and the help without a keyboard', async () => {
      const p = await c.abre(b, url, 'campos');
      const linea = await p.evaluate(() => document.getElementById('teclas').textContent);
      for (const k of ['Alt', 'F9', 'Mayúsculas+F1']) assert.ok(linea.includes(k), k);
      const enlaces = await p.evaluate(() => [...document.querySelectorAll('#teclas a')]
          .map((a) => a.getAttribute('href')));
      assert.deepStrictEqual(enlaces, ['campos-ayuda.html', 'index.html']);
      await Promise.all([p.waitForNavigation(), p.click('#teclas a')]);
      const ayuda = await p.evaluate(() => ({
        titulos: [...document.querySelectorAll('h2')].map((h) => h.textContent),
        texto: document.body.textContent,
      }));
      assert.ok(ayuda.titulos.includes('Teclas'), ayuda.titulos.join(', '));
      for (const k of ['Ctrl+F5', 'Mayúsculas+F6', 'Declarar un campo']) assert.ok(ayuda.texto.includes(k), k);
      assert.deepStrictEqual(p.errores, []);
      await p.close();
    });

    await t.test('the buttons of step by step send its keys', async () => {
      const p = await c.abre(b, url, 'arboles');
      const fila = async (y) => p.evaluate((n) => document.getElementById('texto').children[n - 1].textContent, y);
      const pulsa = async (tecla) => {
        await p.click(`#pasos button[data-tecla="${tecla}"]`);
        await c.enCalma(p);
      };
      await pulsa('F9');
      assert.match(await fila(25), /PASO$/);
      for (const s of ['tecla Alt+KeyC', 'tecla KeyC', 'texto Ana', 'tecla Tab', 'texto Sur', 'tecla Enter']) {
        await c.paso(p, s);
      }
      assert.match(await fila(25), /será la raíz +1\/2 +PASO$/);
      await pulsa('ArrowRight');
      assert.match(await fila(25), /es el cliente número 1 +2\/2 +PASO$/);
      await pulsa('ArrowLeft');
      assert.match(await fila(25), /1\/2 +PASO$/);
      await pulsa('End');
      assert.doesNotMatch(await fila(25), /\/2/);
      const foco = await p.evaluate(() => document.activeElement.id);
      assert.strictEqual(foco, 'pantalla', 'the focus stays on the screen');
      assert.deepStrictEqual(p.errores, []);
      await p.close();
    });

    await t.test('Spanish letters reach arboles\'s form', async () => {
      const p = await c.abre(b, url, 'arboles');
      for (const s of ['tecla Alt+KeyC', 'tecla KeyC', 'texto Muñoz Ibáñez', 'tecla Tab']) await c.paso(p, s);
      for (const s of ['altgr @ Digit2', 'texto Camiño ¿5?']) await c.paso(p, s);
      const texto = await p.evaluate(() => document.getElementById('texto').textContent);
      assert.match(texto, /Muñoz Ibáñez/);
      assert.match(texto, /@Camiño ¿5\?/);
      // Accepted, the client is listed under that name.
      for (const s of ['tecla Enter', 'tecla Alt+KeyC', 'tecla KeyL']) await c.paso(p, s);
      const lista = await p.evaluate(() => document.getElementById('texto').textContent);
      assert.match(lista, /Muñoz Ibáñez +\| 1 +\| @Camiño ¿5\?/);
      await p.close();
    });
  } finally {
    await b.close();
    srv.close();
  }
});
